#include <cmath>
#include <optional>

#include "harness/routes.hpp"

namespace ronkoland {
namespace {

const Target kZombie = objective(Objective::Destroy);
const Target kBlade{"a chainsaw or an axe",
                    [](Object object) { return object->myName == "moposaha" || object->myName == "kirves"; }};

/// Takes up a chainsaw, or else an axe, and cuts the zombies down with it, then flies home; one that can't be reached
/// is drawn out towards `lure`. A pilot left without a blade keeps watch at `lookout`, or else where it started.
Route sawThemDown(std::optional<Vec2> lookout, Vec2 lure) {
    return [=](Pilot& pilot) {
        pilot.cutDown(kZombie, kBlade, lure, lookout.value_or(pilot.position()));
        pilot.enterGoal();
    };
}

/// Flips the lever from `side` until the beam that it drives has turned, while the partner waits where it is, and
/// then, alone, hovers over `pit` for a while as bait before sawing down what is left with the chainsaw.
Route flipThenLure(Vec2 side, Vec2 pit, Vec2 lure) {
    return [=](Pilot& pilot) {
        const Vec2 home = pilot.position();
        const Object beam = nearest("polkky", pilot.position());
        const double before = beam->rotation();
        const auto turned = [=] { return std::abs(std::remainder(beam->rotation() - before, 360.0)) > 20; };
        // A lever touched again flips back: let go at once, and try again if the beam came back.
        const auto open = [=] { return std::abs(std::remainder(beam->rotation() - before, 360.0)) > 90; };
        while (pilot.leads() && !open()) {
            pilot.holdAgainst("vipu", turned, side);
            for (const double end = now() + 2500; now() < end;) {
                pilot.headFor(home);
            }
        }
        while (!turned()) {
            pilot.headFor(home);
        }
        for (const double end = now() + 10000; now() < end && pilot.isAlone();) {
            pilot.headFor(pit);
        }
        pilot.cutDown(kZombie, "moposaha", lure, home);
        pilot.enterGoal();
    };
}

// clang-format off
const Routes kRoutes(101, {
    {1, sawThemDown(Vec2{380, 200}, {640, 420})},
    {2, sawThemDown({}, {640, 380})},
    {3, flipThenLure({0.3, 1}, {640, 400}, {640, 560})},
});
// clang-format on

} // namespace
} // namespace ronkoland
