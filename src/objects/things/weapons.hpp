#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Kept on a cannon.
struct Cannon {
    Object pyora1; ///< The wheel under the barrel.
    Object pyora2; ///< The wheel at the back.
};

/// Make a cannon on two wheels, pointing left for `flip` 1. It only rolls about, and can be carried.
Object teeTykki(double x, double y, double rotation, double scale, int flip);

/// Make a club, whose head cuts like a saw, and give its handle. The handle's centre is 83 units below
/// (x, y), and `rotation` turns the club about that.
Object teeNuija(double x, double y, double rotation, double scale);

} // namespace ronkoland
