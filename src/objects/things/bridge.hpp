#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make an arched bridge, 1040 units long. Only its left slope has any grip. A `breakable` one is
/// loose, so it must rest on something, and can be shredded into three pieces.
Object teeKiinaSilta(double x, double y, double rotation, double xScale, double yScale, bool breakable = false);

} // namespace ronkoland
