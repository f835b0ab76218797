#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make an instruction sign. Model 1 is an arrow, pointing left, with sign text `n`; model 2 is a board
/// with texts `n` and `n` + 1. Gives the picture: the lines, shifted by (dx, dy), are nodes of their
/// own, and their size does not follow the level's `z`.
Object teeOhjekyltti(int n, int model, double x, double y, double rotation, double scale, int flipX, int flipY,
                     double dx = 0, double dy = 0);

} // namespace ronkoland
