/*
 * Works out where the lantern's centre hangs, builds the lantern there, then runs the chain down
 * to it.
 */
#include "chapters/set_pieces/hanging_lantern.hpp"

#include "chapters/level_kit.hpp"

namespace ronkoland {

Object hangLantern(Vec2 top, const HangingLantern& lantern, Object holder) {
    constexpr double kLinkLength = 28;
    constexpr double kHandleHeight = 30;
    // Four links at scale 1 and a lantern at scale 1 drop 4.5 * 28 + 30 = 156, or 78 once z = 0.5
    // is applied.
    const double drop = (lantern.links + 0.5) * kLinkLength * lantern.linkScale + kHandleHeight * lantern.scale;
    const Vec2 centre = top + Vec2{0, drop * level.z}.rotated(level.okulma);

    const Object from = holder ? holder : teeAnkkuri();
    teeLyhty(lantern.power, centre.x, centre.y, level.okulma, lantern.scale, lantern.light, 1, lantern.broken);
    teePiuha(1, lantern.links, top.x, top.y, level.okulma, lantern.linkScale, from, level.lyhty);
    level.lyhty->toFront();
    return level.lyhty;
}

} // namespace ronkoland
