#include "harness/routes.hpp"

namespace ronkoland {
namespace {

// clang-format off
const Routes kRoutes(2, {
    {1, fetchAndLeave},
});
// clang-format on

} // namespace
} // namespace ronkoland
