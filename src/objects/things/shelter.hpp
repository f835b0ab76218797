#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a sensor: an invisible zone, 200 units square at scale 1. The only kind is 3, a shelter from blasts.
Object teeSensori(int kind, double x, double y, double rotation, double xScale, double yScale);

} // namespace ronkoland
