#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a bat, of kind 1: it sets off at (vx, vy) units a second, drifts about, turns back from what it
/// nears, and carries off the first edible thing that it meets.
Object teeLepakko(int kind, double x, double y, double rotation, double scale, double vx, double vy);

} // namespace ronkoland
