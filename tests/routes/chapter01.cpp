#include "harness/routes.hpp"

namespace ronkoland {
namespace {

void fetchAndLeave(Pilot& pilot) {
    pilot.fetchAll();
    pilot.enterGoal();
}

const Routes kRoutes(1, {
                            {3, fetchAndLeave},
                        });

} // namespace
} // namespace ronkoland
