#include "harness/routes.hpp"

namespace ronkoland {
namespace {

// clang-format off
const Routes kRoutes(3, {
    {1, fetchAndLeave}, {2, fetchAndLeave}, {3, fetchAndLeave},
});
// clang-format on

} // namespace
} // namespace ronkoland
