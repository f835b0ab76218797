#pragma once

#include "core/game_object.hpp"

// What several rules do to creatures alike.

namespace ronkoland {

/// The head of the living snake that this segment or head belongs to, if it is one.
Object livingSnakeHead(Object part);

/// The snake cries out, and senses and bites no more.
void killSnake(Object head);

/// The doll no longer drives its target. Does nothing for a missing doll.
void stopDoll(Object doll);

/// Holds the hero on impulse steering until the matching call of endImpulseSteering.
void beginImpulseSteering(Object hero);
void endImpulseSteering(Object hero);

/// The rule of a ninja monkey's sense: the monkey lunges at heroes and calves, and a hero that it
/// pushes is steered by impulses for a while.
void onApinaAistiCollision(Object sense, const Contact& contact);

} // namespace ronkoland
