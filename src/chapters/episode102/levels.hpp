#pragma once

#include "chapters/level_kit.hpp"

// The winter episode: the missing presents, found on the snowy fells, by the frozen falls and in the village.

namespace ronkoland::episode102 {

/// The presents' own colours.
inline constexpr Color kPink{250, 200, 240};
inline constexpr Color kLime{200, 255, 140};
inline constexpr Color kTeal{100, 250, 230};
inline constexpr Color kMint{170, 253, 240};
inline constexpr Color kApricot{250, 200, 140};
inline constexpr Color kLilac{200, 200, 250};
inline constexpr Color kNavy{50, 50, 140};
inline constexpr Color kLemon{250, 250, 140};
inline constexpr Color kCoral{250, 150, 140};

/// A present of a kind (1 a box, 2 a sack, 3 a ball) in its colour.
Object present(int kind, Vec2 at, double rotation, double scale, Color tint);
/// A reindeer, facing left.
Object reindeer(Vec2 at, double rotation, double scale);

// fells.cpp
void level1();
void level2();

// falls.cpp
void level3();

// rink.cpp
void level8();

// lodge.cpp
void level6();

// glacier.cpp
void level10();
void level11();

// sawmill.cpp
void level12();

// cellar.cpp
void level13();

// icehall.cpp
void level14();

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::episode102
