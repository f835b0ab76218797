#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// The reindeer stands by the stick on the ice: carry it back to the bank, then press the detonator and fish the
/// presents out of the broken pond. Whoever doesn't carry it keeps off the ice.
void leadTheReindeerOff(Pilot& pilot) {
    const Condition blown = [] { return all("dynamiitti").empty(); };
    if (pilot.leads()) {
        pilot.grab(objective(Objective::Protect));
        pilot.dropAt({200, 530});
        pilot.holdAgainst("rajaytinnappi", blown);
    } else {
        pilot.flyTo({1100, 420});
    }
    pilot.waitUntil(blown);
    pilot.ignore("pala"); // the floes only bob aside
    fetchAndLeave(pilot);
}

// clang-format off
const Routes kRoutes(102, {
    {1, leadTheReindeerOff},
});
// clang-format on

} // namespace
} // namespace ronkoland
