#include <cmath>
#include <optional>

#include "core/trunk.hpp"
#include "harness/routes.hpp"

namespace ronkoland {
namespace {

const Target kZombie = objective(Objective::Destroy);
const Target kBlade{"a chainsaw or an axe",
                    [](Object object) { return object->myName == "moposaha" || object->myName == "kirves"; }};

/// A chainsaw or a moped saw that nobody is holding.
const Target kFreeSaw{"a free saw", [](Object object) {
                          return object->myName == "moposaha" && object != heldObject(1) && object != heldObject(2);
                      }};

/// The crypt's own way with its saw, which keeps clear of the big calves by the pit better than a watchful partner:
/// takes up a chainsaw and lowers its chain onto each zombie in turn. A pilot who finds no saw left keeps out of the
/// way at `watch`; one that can't reach its zombie draws it out to `lure`.
void sawDown(Pilot& pilot, Vec2 watch, Vec2 lure) {
    // By the back of the motor, so that the chain hangs away below.
    pilot.grab(kFreeSaw, {-1, -0.4});
    while (!isGoalOpen() && pilot.find(kZombie)) {
        if (!pilot.held()) {
            if (!pilot.find(kFreeSaw)) {
                pilot.headFor(watch);
                continue;
            }
            pilot.grab(kFreeSaw, {-1, -0.4});
        }
        // Gently, or the chain swings up into the trunk; and from the open middle of the level, so that the chain
        // does not catch on the walls.
        pilot.setPace(0.7);
        const Object zombie = pilot.find(kZombie);
        const Vec2 open = Vec2{640, 200} - zombie->position();
        const double since = now();
        pilot.holdAgainst(
            zombie, [=] { return !zombie || now() > since + 6000; }, open / open.length() + Vec2{0, -1});
        if (zombie) {
            // Out of reach in a corner: it will hop out after the bait.
            for (const double end = now() + 3000; now() < end && zombie;) {
                pilot.headFor(lure);
            }
        }
    }
    pilot.setPace(1);
    pilot.release();
    pilot.enterGoal();
}

/// Takes up a chainsaw, or else an axe, and cuts the zombies down with it, then flies home; one that can't be reached
/// is drawn out towards `lure`. A pilot left without a blade keeps watch at `lookout`, or else where it started.
Route sawThemDown(std::optional<Vec2> lookout, Vec2 lure) {
    return [=](Pilot& pilot) {
        pilot.cutDown(kZombie, kBlade, lure, lookout.value_or(pilot.position()));
        pilot.enterGoal();
    };
}

/// Flips the lever from `side` until the beam that it drives has turned, while the partner waits where it is, and
/// then, alone, hovers over `pit` for a while as bait before sawing down what is left.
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
        sawDown(pilot, home, lure);
    };
}

/// For points: the winner takes up a chainsaw and cuts the zombies down, nearer to each than the other hero, then
/// flies home. The other keeps high out of the way at `aside`, or else sits out the clock where it started and is
/// bitten by those zombies that it draws.
Route winnerSawsThemDown(Vec2 lure, std::optional<Vec2> aside = {}) {
    return [=](Pilot& pilot) {
        if (pilot.isToWin) {
            pilot.cutDown(kZombie, kBlade, lure);
            pilot.enterGoal();
        }
        if (!aside) {
            pilot.restUntil([] { return false; });
        }
        pilot.flyTo(*aside);
        pilot.waitUntil([] { return false; });
    };
}

/// For the death matches, where the loser flies down into a saw that turns low in the floor.
const Target kFloorSaw{"a saw low in the floor",
                       [](Object saw) { return saw->myName == "sirkkeli" && saw->y() > 740; }};

// clang-format off
const Routes kRoutes(101, {
    {1, sawThemDown(Vec2{380, 200}, {640, 420})},
    {2, sawThemDown({}, {640, 380})},
    {3, flipThenLure({0.3, 1}, {640, 400}, {640, 560})},
    {4, sawThemDown(Vec2{100, 220}, {300, 450})},
    {6, sawThemDown(Vec2{250, 450}, {300, 400})},
    {31, winnerSawsThemDown({640, 450}, Vec2{1100, 180})},
    {32, winnerSawsThemDown({640, 450})},
    {41, loserFliesInto(kFloorSaw)},
    {42, loserFliesInto(kFloorSaw)},
});
// clang-format on

} // namespace
} // namespace ronkoland
