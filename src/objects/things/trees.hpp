#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a tree, all of one piece. Kinds: 1 round, 2 tall, 3 a crown alone, 4 and 5 umbrellas.
/// Types: 1 green, 2 golden.
Object teePuu(int kind, int type, double x, double y, double rotation, double scale, int flip);

/// Make a palm with its root at (x, y). Saws and blasts cut its trunk and its leaves off.
void teePalmu(double x, double y, double rotation, double scale);

/// Make a spruce with its lowest branches at (x, y). Gives its root, about which it is turned.
Object teeKuusi(double x, double y, double rotation, double scale);

} // namespace ronkoland
