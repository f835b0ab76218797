#pragma once

#include "objects/building_kit.hpp"

// What the zebras, reindeer, monkeys, calves and pandas have in common.

namespace ronkoland {

/// How far a leg, a tail or a calf's trunk bends each way at a joint, in degrees.
inline constexpr double kLimbBend = 60;

/// Tags the body of a mammal: a creature that can be an objective, and be hurt in every way.
void makeMammal(Object body, Name name, Sound call, double scale);

/// Tags a part whose loss is its owner's, and which goes into the goal with it.
void makeLimb(Object limb, Name name, Object owner);

/// The limb makes no sound when it is grabbed or stung.
void silence(Object limb);

} // namespace ronkoland
