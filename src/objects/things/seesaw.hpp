#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Kept on a seesaw's plank, for the Level Factory.
struct Seesaw {
    int lauta = 0;     ///< The plank's kind.
    int kolmio = 0;    ///< The fulcrum's kind.
    double lautax = 0; ///< The fulcrum's offset, across ...
    double lautay = 0; ///< ... and down.
};

/// Make a seesaw. Plank 1 has a stop on its `flip` side, 2 has one at each end and 3 has none. Fulcrum 1
/// is wide and stands (dx, 50 + dy) units from the plank; 2 is narrow and stands at (dx, 70 + dy). Those
/// offsets are not turned by `rotation`, and only rotations 0 and -90 are given a pivot.
void teeKiikku(int plankKind, int fulcrumKind, double dx, double dy, double x, double y, double rotation, double scale,
               int flip, bool heavy = false, bool medium = false, bool slick = false);

} // namespace ronkoland
