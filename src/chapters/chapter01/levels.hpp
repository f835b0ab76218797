#pragma once

#include "chapters/level_kit.hpp"

// The jungle, where the player learns to fly, to eat and to carry.

namespace ronkoland::chapter01 {

void level3();

} // namespace ronkoland::chapter01
