#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Kept on a rock, for the Level Factory.
struct Rock {
    int kivenmuoto = 0; ///< Its shape.
};

/// Make a rock, which the trunk can't grab: a large oval (shape 1), a small one (2) or a ball (3).
/// `heavySlick` overrides `light`.
Object teeKivi(int shape, double x, double y, double rotation, double scale, bool fixed, bool light = false,
               bool heavySlick = false);

/// Make a snowball, which a hard knock shatters; a `snowman`'s head never breaks. To fix it in place,
/// weld it to `levelAnchor()`.
Object teeLumipallo(double x, double y, double rotation, double scale, Object weldTo = {}, bool snowman = false);

} // namespace ronkoland
