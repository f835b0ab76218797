#pragma once

#include "objects/building_kit.hpp"

// What the constructors of bats, snakes, crocodiles and fish share.

namespace ronkoland {

/// An unseen sensor that is a part of a creature, to be joined to it.
Object newSense(Vec2 position, double rotation, Fixture fixture, Rule rule);

/// Sees that, while the level lasts and is not paused, `move` is called every 300 ms for each creature of
/// this name. However many ask, there is one timer to a name.
void keepMoving(Name name, void (*move)(Object creature));

} // namespace ronkoland
