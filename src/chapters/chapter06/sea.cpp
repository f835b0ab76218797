#include "chapters/chapter06/levels.hpp"

namespace ronkoland::chapter06 {

void seaWater(Vec2 centre, double scale) { teeVesi(9, 1, centre.x, centre.y, 90, scale, 0); }

Object seaRock(int kind, double x, double y, double rotation, double scale, int flip) {
    return tinted({100, 100, 100}, teeMaata(kind, 2, x, y, rotation, scale, flip));
}

} // namespace ronkoland::chapter06
