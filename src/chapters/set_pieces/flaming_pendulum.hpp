#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

struct FlamingPendulum {
    Vec2 hub;
    double spin;          ///< Degrees a second, clockwise.
    double hubTurn = 0;   ///< How the hub block is turned.
    double strutTurn = 0; ///< How the see-through strut that holds the hub leans from upright.
};

/// A burning black weight on the end of a log that turns for ever about a hub held up by a see-through strut. The
/// weight sets alight whatever burnable thing it touches, and its fire never goes out. Gives the weight.
Object flamingPendulum(const FlamingPendulum& pendulum);

} // namespace ronkoland
