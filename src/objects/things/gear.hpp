#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a gear: a wheel with four paddles that turns at `spin` degrees per second, whatever it hits.
Object teeRatas(double x, double y, double rotation, double scale, double spin);

} // namespace ronkoland
