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

// temple.cpp
void level6();
void level7();
void level8();
void level9();
void level10();
void level11();

// caved_in.cpp
void level12();
void level13();
void level14();
void level15();

} // namespace ronkoland::chapter02
