#pragma once

#include "chapters/level_kit.hpp"

// The secret caves and the temple of the elephant statues, where the post goes underground.

namespace ronkoland::chapter02 {

// caves.cpp
void level1();
void level2();
void level3();
void level4();
void level5();

} // namespace ronkoland::chapter02
