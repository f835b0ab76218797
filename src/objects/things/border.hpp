#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make the edges: a wall just outside the screen on each side that is asked for. Gives the last one made.
Object teeReunat(bool top, bool right, bool bottom, bool left);

} // namespace ronkoland
