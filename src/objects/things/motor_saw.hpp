#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// What a motor saw's blade keeps.
struct MotorSaw {
    Object vehje; ///< Its machine.
};

/// Make a motor saw, which starts when a hero touches its machine: kind 1 has a circular blade and kind 2 a
/// chain. A chainsaw with direction -1 points left. Gives the blade.
Object teeMoposaha(int kind, double x, double y, double rotation, double scale, int direction = 1);

} // namespace ronkoland
