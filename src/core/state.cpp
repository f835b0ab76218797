/*
 * Keeps the storage behind perLevel() and perGame(), and resets the shared state. Timers made here
 * live in a group among the level's attachments, so dropping those attachments ends them.
 */
#include "core/state.hpp"

#include <algorithm>

namespace ronkoland {
namespace {

Attachments ofLevel;
Attachments ofGame;

struct LevelTimers : TimerGroup {};

} // namespace

Attachments& levelAttachments() { return ofLevel; }

Attachments& gameAttachments() { return ofGame; }

void forgetLevel() {
    ofLevel = {};
    level = {
        .z = level.z, .okulma = level.okulma, .mpainovoimax = level.mpainovoimax, .mpainovoimay = level.mpainovoimay};
    building = {};
}

void forgetGame() {
    forgetLevel();
    ofGame = {};
    settings = {};
    layers = {};
    juonenkaanteet = {};
    game = {};
    play = {};
    // Needed again although forgetLevel has run, because that keeps the size factor, turn and
    // gravity.
    level = {};
}

Timer later(double ms, Callback step) { return perLevel<LevelTimers>().after(ms, std::move(step)); }

Timer later(double ms, std::vector<NodeHandle> needs, Callback step) {
    // The handles are tested when the time is up, not now. An empty list passes, while a handle
    // that is already empty means the step never runs.
    return later(ms, [needs = std::move(needs), step = std::move(step)] {
        if (std::all_of(needs.begin(), needs.end(), [](NodeHandle node) { return bool{node}; })) {
            step();
        }
    });
}

Timer repeat(double ms, Callback tick) { return perLevel<LevelTimers>().every(ms, std::move(tick)); }

} // namespace ronkoland
