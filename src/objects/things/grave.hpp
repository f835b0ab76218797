#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a grave: kinds 1 and 2 are crosses, 3 a headstone. One in the `background` is dark and has no body.
Object teeHauta(int kind, double x, double y, double rotation, double xScale, double yScale, int flip, bool background);

} // namespace ronkoland
