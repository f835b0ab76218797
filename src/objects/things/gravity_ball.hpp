#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a gravity ball: the world's "down" follows its angle, twice a second or, if `slow`, every two seconds.
Object teeGraviPallo(double x, double y, double rotation, double scale, bool slow = false);

} // namespace ronkoland
