#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Kept on a cable's first link, for the Level Factory.
struct Cable {
    int pituus = 0; ///< How many links it has.
    Object kiinniA; ///< What it hangs from.
    Object kiinniB; ///< What it carries.
};

/// Make a cable, a chain (kind 1) or a rope (2), and give its first link. Link i stands 28 i units from
/// (x, y): below it for `direction` 0, to the right for -90, to the left for 90 and above for 180. With
/// nothing to hang `from`, the first link is fixed. The `load` hangs 14 units beyond the last link.
Object teePiuha(int kind, int links, double x, double y, double direction, double scale, Object from, Object load = {});

} // namespace ronkoland
