#pragma once

#include "chapters/level_kit.hpp"

// The sea: a boat at the surface over a wreck, and below it the drowned holds where the gold lies among piranhas,
// saws, hatches and levers. Every level is full of water, in which the heroes sink unless they swim.

namespace ronkoland::chapter06 {

/// The unseen sea that fills a level, centred at `centre`: whatever is in it floats or sinks by its `gravi`.
void seaWater(Vec2 centre, double scale);
/// A stream of bubbles from each hero, which goes wherever the hero goes. Comes after the goal.
void bubbles();
/// A fixed block of the drowned holds' brown stone.
Object brownSlab(int kind, double x, double y, double rotation, double scale, int flip = 1);
/// A piece of the sea's grey rock.
Object seaRock(int kind, double x, double y, double rotation, double scale, int flip = 0);
/// Two small brown ramps that meet in a V on `top`, so that a coin laid in it and knocked rolls back.
void cradle(double x, double top, double scale = 0.45);
/// The level's coins, gold to be eaten, of the given places and scales.
void coins(std::initializer_list<std::pair<Vec2, double>> places);
/// The wreck's deck overhead, in four brown planks across the top of the hold.
void deck();
/// The rock that has come in through the deck overhead, in five lumps across the top of the hold: the left-hand ones
/// of `leftKind`, flipped by `leftFlip`, and the right-hand ones of the other kind and flip.
void rockOverhead(int leftKind, int leftFlip);

// surface.cpp
void level1();
void level15();

// cargo.cpp
void level3();
void level5();
void level8();
// deep.cpp
void level9();
void level10();
void level11();
void level12();
void level13();
void level14();

// hold.cpp
void level2();
void level7();

// pen.cpp
void level4();
// sawpit.cpp
void level6();

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::chapter06
