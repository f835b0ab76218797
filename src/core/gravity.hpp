#pragma once

#include "core/prelude.hpp"

namespace ronkoland {

/// Calculate angle: the turn, in degrees, that makes "down" point along this gravity.
double laskekulma(double x, double y);

/// Gravity from angle: turns the object to the angle, damps its spin, and points the world's gravity
/// that way in steps of ten degrees. An angle more than a turn out of range leaves the gravity be.
void teeGraviKulmasta(double angle, Object object);

} // namespace ronkoland
