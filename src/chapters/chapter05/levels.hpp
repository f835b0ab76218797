#pragma once

#include "chapters/level_kit.hpp"

// The witch doctor's jungle and temple. Each level asks for one or two things brought home, and the world itself
// is the tool: crystal balls whose angle is the way down, and dolls whose every move their creature makes too.

namespace ronkoland::chapter05 {

/// A temple hall: its floor and roof, each of two slabs of `floorScale` with the roof's at `roofY`, and its two end
/// walls of `wallScale`.
void templeHall(double floorScale, double wallScale, double roofY);

// hut.cpp
void level1();
void level2();

// crypt.cpp
void level3();
void level4();

// gorge.cpp
void level5();
void level6();

// clearing.cpp
void level7();

// shrine.cpp
void level8();

// vaults.cpp
void level9();

// strongroom.cpp
void level10();

// store.cpp
void level11();

// workshop.cpp
void level12();

// saw_pit.cpp
void level13();

// larder.cpp
void level14();

// torch.cpp
void level15();

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::chapter05
