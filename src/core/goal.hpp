#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// The goal's rule: it swallows deliveries one at a time and, once open, the heroes. The last hero wins the level.
void onMaaliCollision(Object goal, const Contact& contact);

/// The rule of a hero's body and trunk. In a match for points, cargo for the goal that they push becomes their
/// player's, so that whoever shoves it in scores it, unless the other player's trunk is holding it.
void onNorsuPush(Object part, const Contact& contact);

/// Counts the object towards the level's target, once.
void countDelivery(Object object);

/// Opens the goal if there have been enough deliveries.
void openGoalIfEarned();

} // namespace ronkoland
