#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a crocodile, and give its jaws, which carry the whole picture. Flip 1 faces left and -1 right;
/// `gravi` is its gravity scale in water.
Object teeKroko(double x, double y, double rotation, double scale, int flip, double gravi = -2);

} // namespace ronkoland
