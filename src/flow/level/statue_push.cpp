/*
 * Makes statues repel what is near them by laying a short-lived sensor circle over each one. The
 * circle's contacts do the pushing, and its own state remembers which objects have had their push
 * in this pulse.
 */
#include "flow/level/statue_push.hpp"

#include <algorithm>

#include "core/blast.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr std::size_t kMostStatues = 4;
constexpr double kReach = 1000;
constexpr double kImpulseGain = 0.13;

struct Pulse {
    double sade = 0;            ///< The radius.
    std::vector<Object> pushed; ///< A body of many fixtures is reported many times, but pushed once.
};

void onStatuePushCollision(Object circle, const Contact& contact) {
    const Object other = contact.other;
    auto& [radius, pushed] = circle->state<Pulse>();
    // Nameless objects, other sensors and norsupatsas2 are never pushed.
    if (!other->myName || other->myName == "norsupatsas2" || other->sensori || std::ranges::count(pushed, other) > 0) {
        return;
    }
    pushed.push_back(other);
    other->body().applyImpulse(pushAway(other->position() - circle->position(), radius) * kImpulseGain);
    if (other->myName == "norsu") {
        aani(Sound::Energy);
    }
}

void pulse(Object statue) {
    // A statue with skaala 0.5 reaches 500 when level.z is 1.
    const double radius = statue->skaala * kReach * level.z;
    // In a layer that the teardown empties, and that no rule walks.
    const Object circle = newObject(layers.pimeyslayer, Group{}, statue->position());
    circle->myName = "ulkona";
    circle->palasiksi = BreakMode::Never;
    circle->state<Pulse>().sade = radius;
    circle->addBody(BodyType::Static, {.shape = Circle{radius}, .sensor = true});
    circle->setRule(onStatuePushCollision);
    // At five pulses a second, circles left in place would pile up on every statue.
    later(kMoment, [circle] { circle.remove(); });
}

} // namespace

void statuePushTick() {
    // The limit goes by position: an empty entry among the first four does not let the fifth take
    // its turn.
    for (std::size_t index = 0; index < std::min(level.bnorsu.size(), kMostStatues); ++index) {
        if (level.bnorsu[index]) {
            pulse(level.bnorsu[index]);
        }
    }
}

} // namespace ronkoland
