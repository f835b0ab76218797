#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a log, which the trunk can't grab. Kind 1 is 540 units long about (x, y); kind 2 is a beam that
/// reaches 260 units from (x, y), and so swings about its end when a level turns it.
Object teePolkky(int kind, double x, double y, double rotation, double scale, bool fixed = false, bool slick = false);

/// Make a cauldron: a loose, open pot that things can fall into.
Object teePata(double x, double y, double rotation, double scale);

/// Make a bone.
Object teeLuu(double x, double y, double rotation, double scale);

/// Make a bush (1 to 3) that stands on `base` by a stiff stem, 50 units below (x, y).
Object teePuska(int number, double x, double y, double rotation, double scale, Object base);

} // namespace ronkoland
