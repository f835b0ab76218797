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

/// Over the chasm, and let go.
Route dropInto(Vec2 chasm) {
    return each([=](Pilot& pilot) {
        pilot.flyTo(chasm);
        pilot.release();
    });
}

/// Into the hazard, until the ninja is no more.
Route feedTo(Name hazard) {
    return each([=](Pilot& pilot) { pilot.holdAgainst(hazard, [] { return false; }); });
}

// clang-format off
const Routes kRoutes(4, {
    {1, dropInto({640, 560})}, {2, feedTo("sirkkeli")}, {3, dropInto({615, 620})},
});
// clang-format on

} // namespace
} // namespace ronkoland
