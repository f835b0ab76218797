#include <algorithm>

#include "harness/routes.hpp"

namespace ronkoland {
namespace {

const Target kNinja = objective(Objective::Destroy);

/// Takes each ninja in turn and lets `finish` be rid of it, then flies home.
Route each(std::function<void(Pilot&)> finish) {
    return [=](Pilot& pilot) {
        while (!isGoalOpen() && pilot.find(kNinja)) {
            pilot.grab(kNinja);
            if (pilot.held()) {
                finish(pilot);
            }
        }
        pilot.enterGoal();
    };
}

/// Over the chasm, or whichever of the places is nearest, and let go.
Route dropInto(Points places) {
    return each([=](Pilot& pilot) {
        const auto nearer = [&](Vec2 a, Vec2 b) {
            return distance(a, pilot.position()) < distance(b, pilot.position());
        };
        const Vec2 place = *std::min_element(places.begin(), places.end(), nearer);
        while (pilot.held() && pilot.headFor(place) > 25) {
        }
        pilot.release();
    });
}

/// Into the hazard, until the ninja is no more.
Route feedTo(Name hazard) {
    return each([=](Pilot& pilot) { pilot.holdAgainst(hazard, [] { return false; }); });
}

/// Into a flame until the ninja catches, let go, and rise clear of its last leap.
Route setAlight() {
    return each([=](Pilot& pilot) {
        const Object ninja = pilot.held();
        pilot.holdAgainst("tuli", [=] { return !ninja || ninja->maali != Objective::Destroy; });
        pilot.release();
        pilot.flyStraight(pilot.position() - Vec2{0, 220}.rotated(level.okulma), 1500);
    });
}

// clang-format off
const Routes kRoutes(4, {
    {1, dropInto({{640, 560}})}, {2, feedTo("sirkkeli")}, {3, dropInto({{615, 620}})}, {4, dropInto({{850, 560}, {290, 240}})}, {5, setAlight()},
});
// clang-format on

} // namespace
} // namespace ronkoland
