#pragma once

#include "objects/building_kit.hpp"

// The body that heroes and calves share, and the pieces that it breaks into.

namespace ronkoland {

inline constexpr Outline kElephantBody{{-30, -30}, {20, -30}, {30, -20}, {10, 30}, {-40, 30}, {-40, -10}};
inline constexpr double kElephantPieceUnit = 0.2;
inline constexpr std::array kElephantPieces{
    Outline{{-110, -150}, {21, -144}, {42, -75}, {-62, 32}, {-224, 45}, {-187, -88}},
    Outline{{-64, -48}, {58, -123}, {218, 2}, {136, 98}, {16, 66}},
    Outline{{-219, 48}, {-64, 10}, {42, 90}, {16, 141}, {-206, 136}},
    Outline{{-147, -46}, {-32, -110}, {48, -59}, {21, 37}, {-94, 61}},
};

} // namespace ronkoland
