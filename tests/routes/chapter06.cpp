#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// Down the reef on the left, out of the piranhas' sight, and into the goal beside the wreck.
void diveByTheReef(Pilot& pilot) { pilot.enterGoal({{450, 700}, {900, 720}}); }

// clang-format off
const Routes kRoutes(6, {
    {1, diveByTheReef},
});
// clang-format on

} // namespace
} // namespace ronkoland
