#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// How often the zombies get a chance to hop, in ms.
inline constexpr double kZombieHopTime = 1000;

/// What a zombie's body keeps for itself.
struct Zombie {
    double zombiVauhti = 1;   ///< Hop strength: what the creature's weight calls for.
    int zvauhti = 1;          ///< Hop range: the most that the strength is multiplied by.
    bool bonuspaussi = false; ///< It has just cost a player points, and is not hungry.
};

/// Turns a creature that is being built, and its `swallowedWith` parts, into a zombie.
void makeZombie(Object creature, double hopStrength);

/// Of the level's baits that are left, the one nearer to the zombie along the axes; the second on a tie.
Object nearerBait(Object zombie);

/// Zombie attacks: the rule of a zombie's body. It bites baits, and items and creatures that can break.
void zombiHyokkaa(Object zombie, const Contact& contact);

/// Move the zombies: about one in four hops towards the nearer bait.
void liikutaZombeja();

} // namespace ronkoland
