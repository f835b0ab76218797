/*
 * Turns a gravity vector into an angle, and an angle into one of the table's gravity vectors, with
 * y pointing down.
 */
#include "core/gravity.hpp"

#include <array>

#include "core/game_object.hpp"

namespace ronkoland {
namespace {

constexpr double kDegreesPerRadian = 57.29577319531843;
constexpr double kInPlaceOfZero = 0.01;
constexpr double kSpinKept = 0.3;
/// The physics keeps angles in single precision: a ball placed at 270 degrees reads a hair less.
constexpr double kAngleSlack = 0.0001;

// clang-format off
constexpr std::array<Vec2, 37> kGravityBySector{{
    {0, 10},  {-1, 9},  {-2, 8},  {-3, 7},  {-4, 6},  {-6, 4},  {-7, 3},  {-8, 2},  {-9, 1},
    {-10, 0}, {-9, -1}, {-8, -2}, {-7, -3}, {-6, -4}, {-4, -6}, {-3, -7}, {-2, -8}, {-1, -9},
    {0, -10}, {1, -9},  {2, -8},  {3, -7},  {4, -6},  {6, -4},  {7, -3},  {8, -2},  {9, -1},
    {10, 0},  {9, 1},   {8, 2},   {7, 3},   {6, 4},   {4, 6},   {3, 7},   {2, 8},   {1, 9},
    {0, 10},
}};
// clang-format on

} // namespace

// The result lies between -270 and 90. A zero y would divide by zero, so it becomes slightly
// positive: (10, 0) gives about -89.94, which teeGraviKulmasta wraps to 270.06.
double laskekulma(double x, double y) {
    x = x == 0 ? kInPlaceOfZero : x;
    y = y == 0 ? kInPlaceOfZero : y;
    const double degrees = std::atan(x / y) * kDegreesPerRadian;
    return y > 0 ? -degrees : -degrees - 180;
}

void teeGraviKulmasta(double angle, Object object) {
    if (angle < 0) {
        angle += 360;
    } else if (angle > 360) {
        angle -= 360;
    }
    object->setRotation(angle);
    object->body().setSpin(object->body().spin() * kSpinKept);
    // A stored 269.99997 must land in sector 27, {10, 0}, not 26, {9, -1}. Exactly 360 lands in
    // sector 36, which repeats sector 0.
    const double sector = std::floor((angle + kAngleSlack) / 10);
    if (sector >= 0 && sector < kGravityBySector.size()) {
        physics().setGravity(kGravityBySector[static_cast<std::size_t>(sector)]);
    }
}

} // namespace ronkoland
