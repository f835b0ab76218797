#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// The rule of a trunk's tip: it eats food and coins, and grabs pieces, items and creatures.
void onNorsuCollision(Object tip, const Contact& contact);

/// Makes the player's hero let go, if it is there and holds something. It can grab again in two seconds.
void releaseGrip(int player);

/// What the player's hero holds, if anything.
Object heldObject(int player);

} // namespace ronkoland
