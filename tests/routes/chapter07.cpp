#include "harness/routes.hpp"

namespace ronkoland {
namespace {

// clang-format off
const Routes kRoutes(7, {
    {1, fetchAndLeave},
    {2, fetchAndLeave},
    {3, fetchAndLeave},
    {6, fetchAndLeave},
    {12, fetchAndLeave},
});
// clang-format on

} // namespace
} // namespace ronkoland
