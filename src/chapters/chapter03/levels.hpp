#pragma once

#include "chapters/level_kit.hpp"

// The panda country: pavilions, paper lanterns and arched bridges, where a map is carried home piece by piece and
// no panda may be lost on the way.

namespace ronkoland::chapter03 {

// town.cpp
void level1();
void level2();
void level3();
void level4();

// towers.cpp
void level5();
void level6();
void level7();

// works.cpp
void level8();
void level9();

// halls.cpp
void level10();
void level12();

// vaults.cpp
void level11();
void level13();

// heights.cpp
void level14();
void level15();

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::chapter03
