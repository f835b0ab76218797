#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a boat: a fixed hull that holds what falls into it.
Object teePaatti(double x, double y, double rotation, double scale);

} // namespace ronkoland
