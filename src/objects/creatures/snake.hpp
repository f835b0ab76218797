#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// What a snake's head keeps.
struct Snake {
    int mikakaarme = 1;  ///< Its kind.
    int pituus = 0;      ///< How many segments follow the first.
    bool liikkuu = true; ///< Its tail is free.
    Object kroppa1;      ///< The first segment.
    Object kroppa2;      ///< The last segment.
    Vec2 push;           ///< The push that it wanders by.
};

/// Make a snake, and give its head. At rotation 0 it hangs head down; unless it `moves`, from a pinned tail.
/// Kind 1 lies in wait, and kinds 2 and 3 wander. Kind 4 is two snakes joined tail to tail, level at
/// rotation 0, and kind 5 is two of those crossed; both give the last head built.
Object teeKaarme(int kind, int length, double x, double y, double rotation, double scale, bool moves = true);

} // namespace ronkoland
