#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make an elephant: a hero with its trunk. Every level calls it twice, for `level.norsu` and then
/// `level.norsu2`; with one player the second call builds nothing.
Object teeNorsu(double x, double y);

/// A hero's body, with the sequences "norsu1" (at rest) and "norsu2" (in flight).
Sprite heroSprite(bool girl);

} // namespace ronkoland
