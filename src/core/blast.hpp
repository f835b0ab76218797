#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

enum class Debris { Inert, Burnable };

/// Removes a dynamite stick, leaving its pieces, and sets off its blast a moment later.
void detonate(Object stick, Debris debris);

/// Sets off every stick in the level, as a plunger and a countdown do.
void detonateAllDynamite();

/// Dynamite boom: breaks what is near and too weak, then pushes everything away. `size` is the stick's `koko`.
void dynamiittiPum2(Vec2 centre, double size);

/// The push of a blast or a statue on what lies at `offset` from it: along each axis away from the
/// centre, and the harder the nearer. What is exactly level with the centre goes left, or up.
Vec2 pushAway(Vec2 offset, double radius);

} // namespace ronkoland
