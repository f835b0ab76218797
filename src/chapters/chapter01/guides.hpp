#pragma once

#include "core/game_object.hpp"

// What the first levels teach with.

namespace ronkoland::chapter01 {

/// A sign beside the clock that says it is also the pause button.
void showPauseHint();

/// A ring round a piece of food, which fades away when a hero touches it.
void guideRing(Object food);

/// An arrow in the air, which fades away when a hero touches it.
void guideArrow(Vec2 position, Vec2 scale, double rotation, double alpha);

} // namespace ronkoland::chapter01
