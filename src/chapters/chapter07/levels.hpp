#pragma once

#include "chapters/level_kit.hpp"

// The night of the storm. Rain makes everything heavier, the wind pulls sideways and changes as it likes, and
// lightning shows for a moment what the lanterns leave dark.

namespace ronkoland::chapter07 {

// weather.cpp: the storm, set up before anything that it touches.
/// Rain, which makes everything this many times heavier.
void rain(double weight = 1);
/// Wind across the level's gravity, starting at `start` and wandering between the bounds. Lightning with it.
void wind(double start, double least, double most);
/// Lightning alone: the wind's tick runs with no wind.
void lightning();
/// The night's dimming of scenery.
Object dimmed(Object object, double grey = 100);
/// The storm cloud, behind everything, `offset` from the screen's middle.
Object stormCloud(Vec2 offset, double scale, double alpha);

// dusk.cpp
void level1();
void level2();

// falls.cpp
void level3();

// hut.cpp
void level4();

// gale.cpp
void level5();

// village.cpp
void level7();

// yard.cpp
void level8();

// cleft.cpp
void level9();

// swamp.cpp
void level10();

// cliffs.cpp
void level6();

// pond.cpp
void level11();

// hollow.cpp
void level12();

// quarry.cpp
void level13();

// basking.cpp
void level14();

// storm.cpp
void level15();

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::chapter07
