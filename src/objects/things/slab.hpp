#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a stone slab. It uses up `building.teeLiukas`.
/// kind: 1 and 2 sloping blocks, 3 a ramp, 4 an upright block, 5 a cube, 6 a wedge, 7 a trapezoid,
/// 8 a pillar, 9 a beam.
/// material: 1 plain, 2 snowy, 3 brown. A snowy slab weighs half when `fixed` is given as false.
/// `shortened` makes a pillar two thirds as long.
Object teeKivipaasi(int kind, int material, double x, double y, double rotation, double scale, int flip = 1,
                    std::optional<bool> fixed = {}, bool shortened = false, bool light = false);

} // namespace ronkoland
