#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

struct Calf {
    int laji = 1;      ///< Its kind.
    Object pikkukarsa; ///< Its little trunk.
};

/// Make a little elephant: a calf. Kind 1 is blue and 2 pink; 3 is kind 1 looking like a zombie.
Object teePikkuNorsu(int kind, double x, double y, double rotation, double scale, int flip = 1);

} // namespace ronkoland
