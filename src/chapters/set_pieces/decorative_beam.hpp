#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Turns a fixed slab into a see-through, silent support in `layer`, which nothing collides with. Gives it back.
Object asDecoration(Object slab, NodeHandle layer, double alpha = 0.7);

} // namespace ronkoland
