#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a water plant of the colour (r, g, b), swaying on a hinge at its foot that joins it to `base`.
Object teeVesikasvi(Object base, double x, double y, double rotation, double scale, int flip, double r, double g,
                    double b);

/// Make water plants: a cluster of `kind` of them, 1 to 4, in shades of the colour.
void teeVesikasvit(int kind, Object base, double x, double y, double rotation, double scale, double r, double g,
                   double b);

} // namespace ronkoland
