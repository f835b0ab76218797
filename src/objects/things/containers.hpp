#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// What a parcel keeps for the Level Factory.
struct Parcel {
    std::optional<bool> kevyt; ///< Its `light` argument.
};

/// Make a barrel: a tub that things fall into, unless it is closed. `number` changes nothing.
/// It lies in the terrain's layer, so it is never swept away or counted as an objective.
Object teeTynnyri(int number, double x, double y, double rotation, double scale, bool thickWalls = false,
                  bool closed = false, bool heavy = false);

/// Make a sack, with the open barrel's body. kind: 1 drawn open, 2 drawn tied.
Object teeSakki(int kind, double x, double y, double rotation, double scale);

/// Make a box. A wooden one burns and shatters; a metal one does neither, and is always heavy.
Object teeLaatikko(double x, double y, double rotation, double scale, bool heavy = false, bool metal = false);

/// Make a present, tinted (r, g, b). kind: 1 a box, 2 a pointed bag, 3 a ball.
Object teeLahja(int kind, double densityFactor, double x, double y, double rotation, double scale, double r, double g,
                double b);

/// Make a post parcel. kind: 1 square, 2 long. It is light unless `light` is given as false.
Object teePaketti(int kind, double x, double y, double rotation, double scale, std::optional<bool> light = {});

} // namespace ronkoland
