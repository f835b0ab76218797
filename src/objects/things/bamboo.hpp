#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make bamboo, which burns: an upright cane 50, 130 or 220 units long (kinds 1 to 3), a stand (4) or a
/// heavy stand (5). The trunk can't grab a `fixed` piece. A `slick` cane has no friction, and is red.
Object teeBambu(int kind, double x, double y, double rotation, double scale, bool fixed, bool unused = false,
                bool slick = false);

} // namespace ronkoland
