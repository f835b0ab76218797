#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

struct HangingLantern {
    int power;    ///< As for `teeLyhty`: 0 is unlit.
    double light; ///< The alpha of the darkness round it.
    double scale;
    int links;
    double linkScale = 1;
    bool broken = false;
};

/// A lantern on a chain that hangs along gravity from `top`, on `holder` or else on a new anchor.
Object hangLantern(Vec2 top, const HangingLantern& lantern, Object holder = {});

} // namespace ronkoland
