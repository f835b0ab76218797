#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// The rule of a flame: it sets fire to what can burn.
void onTuliCollision(Object flame, const Contact& contact);

/// Ignition: the object is lost, burns down, and after a second sets fire to what it touches.
void sytytys(Object source, Object object);

/// Make fire: flames and smoke at the object, moved by `offset`. With `burn` they go where the object
/// goes, and it chars and burns out unless its `paloaika` is kEndlessFire.
void teeTuli(Object object, double rotation, double scale, bool burn, Vec2 offset = {});

} // namespace ronkoland
