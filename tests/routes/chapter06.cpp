#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// Down the reef on the left, out of the piranhas' sight, and into the goal beside the wreck.
void diveByTheReef(Pilot& pilot) { pilot.enterGoal({{450, 700}, {900, 720}}); }

/// Out from under the bowsprit, and up between the shoals, out of reach of their senses, to the goal beside the boat.
void weaveUpBetweenTheShoals(Pilot& pilot) { pilot.enterGoal(); }

// clang-format off
const Routes kRoutes(6, {
    {1, diveByTheReef},
    {15, weaveUpBetweenTheShoals},
    {41, loserFliesInto("sirkkeli")},
    {42, loserFliesInto("sirkkeli")},
});
// clang-format on

} // namespace
} // namespace ronkoland
