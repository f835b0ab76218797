#include "harness/routes.hpp"

namespace ronkoland {
namespace {

/// The map piece is shut in the boathouse until the lever on its roof lifts the gate.
void liftTheGate(Pilot& pilot) {
    if (pilot.leads()) {
        pilot.touch("vipu");
    }
    fetchAndLeave(pilot);
}

// clang-format off
const Routes kRoutes(3, {
    {1, fetchAndLeave}, {2, fetchAndLeave}, {3, fetchAndLeave}, {4, liftTheGate},
});
// clang-format on

} // namespace
} // namespace ronkoland
