#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make ground: a fixed piece of terrain. It uses up `building.liukasmaa`.
/// kind: 1 and 2 a long mound, 3 a step, 4 a spur, 5 a cave mouth, 6 an overhang.
/// material: 1 earth, 2 rock, 3 snow. flip: 0 as drawn, mirrored 1 in x, 2 in y, 3 in both.
Object teeMaata(int kind, int material, double x, double y, double rotation, double scale, int flip = 0);

} // namespace ronkoland
