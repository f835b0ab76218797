#pragma once

#include "chapters/level_kit.hpp"

// The foggy graveyard at night. Zombie monkeys, zebras and calves hop towards the heroes and bite whatever they
// touch; chainsaws, saws, axes and dynamite are the only way to be rid of them, and each one lost counts.

namespace ronkoland::episode101 {

/// Every level here is the dark graveyard in its fog.
void graveyard(const LevelSettings& wanted, bool mirrored = false);

/// What `build` builds are zombies of this class, hopping up to `zvauhti` hard.
template <class Build>
void zombies(Objective kind, double zvauhti, Build build) {
    building.maaliksi = kind;
    building.onZombi = true;
    building.zvauhti = zvauhti;
    build();
    building.maaliksi = Objective::None;
    building.onZombi = false;
    building.zvauhti.reset();
}

/// Both heroes are bait, and the zombies hop towards the nearer.
void baitTheHeroes();

/// The fog's grey, which the graveyard's stone, ground and trees take.
inline constexpr Color kGrey{150, 150, 150};

/// A fixed stone slab in the fog's grey.
Object slab(int kind, double x, double y, double rotation, double scale, bool shortened = false);

// graves.cpp
void level1();
void level2();

// crypt.cpp
void level3();

// mill.cpp
void level4();

// tower.cpp
void level6();

// challenges.cpp
void level31();
void level32();
void level41();
void level42();

} // namespace ronkoland::episode101
