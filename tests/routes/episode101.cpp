#include <optional>

#include "core/trunk.hpp"
#include "harness/routes.hpp"

namespace ronkoland {
namespace {

const Target kZombie = objective(Objective::Destroy);

/// A chainsaw or a moped saw that nobody is holding.
const Target kFreeSaw{"a free saw", [](Object object) {
                          return object->myName == "moposaha" && object != heldObject(1) && object != heldObject(2);
                      }};

/// Takes up a chainsaw and lowers its chain onto each zombie in turn, then flies home. A pilot who finds no saw
/// left keeps out of the way at `lookout`, or else where it started; one that can't reach its zombie draws it out
/// to `lure`.
Route sawThemDown(std::optional<Vec2> lookout, Vec2 lure) {
    return [=](Pilot& pilot) {
        const Vec2 watch = lookout.value_or(pilot.position());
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
    };
}

// clang-format off
const Routes kRoutes(101, {
    {1, sawThemDown(Vec2{380, 200}, {640, 420})},
    {2, sawThemDown({}, {640, 380})},
});
// clang-format on

} // namespace
} // namespace ronkoland
