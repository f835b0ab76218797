#pragma once

#include "chapters/level_kit.hpp"

// The secret caves and the temple of the elephant statues, where the post goes underground.

namespace ronkoland::chapter02 {

/// The walls of a temple hall: pillars just beyond the screen's sides.
void hallWalls(double scale);
/// The floor and the roof of a temple hall, just beyond the screen's bottom and top.
void hallFloorAndRoof();

// caves.cpp
void level1();
void level2();
void level3();
void level4();
void level5();
void level15();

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

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::chapter02
