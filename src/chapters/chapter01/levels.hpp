#pragma once

#include "chapters/level_kit.hpp"

// The jungle, where the player learns to fly, to eat and to carry.

namespace ronkoland::chapter01 {

// lessons.cpp
void level1();
void level2();
void level3();
void level4();
void level5();

// river.cpp
void level6();
void level7();
void level8();
void level9();
void level10();

// ravines.cpp
void level11();
void level12();
void level13();
void level14();
void level15();

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::chapter01
