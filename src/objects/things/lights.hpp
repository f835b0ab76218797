#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// What a torch keeps.
struct Torch {
    int soihtutyyppi = 1;   ///< Its kind.
    bool tulikulma = false; ///< Its flame flag, which only the Level Factory reads.
    Object liekki;          ///< Its flame.
};

/// What a lantern keeps for the Level Factory.
struct Lantern {
    int lyhtyteho = 0;   ///< Its power argument.
    double valoteho = 0; ///< Its light argument.
};

/// Make a torch that sets fire to what touches its flame: 1 a hand torch, 2 a wall torch, 3 a fire bowl.
Object teeSoihtu(int kind, double x, double y, double rotation, double scale, bool flameFlag = false, int flip = 1);

/// Make a lantern, kept in `level.lyhty`. Power 0 is unlit, -1 unlit on a wall, and 3 a flashlight. Any other,
/// up to 7, is lit and names its light mask. `light` is the alpha of the darkness around a lit one.
void teeLyhty(int power, double x, double y, double rotation, double scale, double light = 0, int flip = 1,
              bool broken = false);

/// Make darkness, kept in `level.pimeys`: light mask 1 to 7, or for 0 a black sheet, offset from the screen's middle.
void teePimeys(int image, double dx, double dy, double alpha, double rotation, double xScale, double yScale);

} // namespace ronkoland
