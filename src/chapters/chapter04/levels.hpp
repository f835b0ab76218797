#pragma once

#include "chapters/level_kit.hpp"

// The mountains and the temple, where ninja monkeys lie in wait. Each must be destroyed with what the level
// offers: a drop, saws, torches, spikes, crocodiles or dynamite.

namespace ronkoland::chapter04 {

// ledges.cpp
void level1();
void level2();
void level3();

// gorges.cpp
void level4();
void level5();
void level12();
void level13();
void level14();

// temple.cpp
void level6();
void level15();

// village.cpp
void level7();
void level8();

// halls.cpp
void level9();
void level10();
void level11();

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::chapter04
