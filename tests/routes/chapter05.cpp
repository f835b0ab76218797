#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// Rolls the ball off its pedestal the way that makes the world fall `way`, and waits clear of it all at `lookout`
/// until the goal opens.
Route tipTheWorld(Vec2 way, Vec2 lookout) {
    return [=](Pilot& pilot) {
        if (pilot.leads()) {
            const Vec2 roll = way.rotated(180);
            pilot.nudge("gravipallo", roll, [=] { return dot(physics().gravity(), way) > 7; });
        }
        while (!isGoalOpen()) {
            pilot.headFor(lookout);
        }
        pilot.enterGoal();
    };
}

/// Swings the rig's stand towards `pull` until the world's down leans `way`, and waits clear at `lookout` until the
/// goal opens.
Route leanTheWorld(Vec2 pull, Vec2 way, Vec2 side, Vec2 lookout) {
    return [=](Pilot& pilot) {
        if (pilot.leads()) {
            pilot.haul(
                "bambutuki", pull, [=] { return dot(physics().gravity(), way) > 3.5; }, side);
        }
        while (!isGoalOpen()) {
            pilot.headFor(lookout);
        }
        pilot.enterGoal();
    };
}

// clang-format off
const Routes kRoutes(5, {
    {1, fetchAndLeave},
    {7, tipTheWorld({-1, 0}, {230, 330})},
    {9, leanTheWorld({340, 320}, {0, -1}, {0, -1}, {880, 150})},
});
// clang-format on

} // namespace
} // namespace ronkoland
