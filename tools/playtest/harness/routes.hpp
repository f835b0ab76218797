#pragma once

#include <compare>
#include <map>

#include "harness/pilot.hpp"

namespace ronkoland {

struct LevelId {
    int chapter;
    int level;

    bool isMatch() const { return level > 30; }
    bool isDeathMatch() const { return level > 40; }
    std::string text() const { return fmt::format("{}-{}", chapter, level); }
    auto operator<=>(const LevelId&) const = default;
};

/// The levels that "3-7", a chapter's "3" or "all" stands for. None for anything else.
std::vector<LevelId> levelsNamed(const std::string& words);

/// How a level is meant to be played. With two players both pilots follow it, and it tells them apart.
using Route = std::function<void(Pilot&)>;

// The routes that many levels share.
void fetchAndLeave(Pilot& pilot);
void eatAndLeave(Pilot& pilot);
/// For points: the winner delivers one objective, and both sit out the clock.
void winnerFetchesOne(Pilot& pilot);
/// For a death match: the winner stays put.
Route loserFliesInto(const Target& hazard, Vec2 side = {});

/// Defining one of these in a file of tests/routes/ enrols a chapter's routes, by level.
struct Routes {
    Routes(int chapter, const std::map<int, Route>& routes);

    /// Empty for a level that has none.
    static Route find(LevelId id);
};

} // namespace ronkoland
