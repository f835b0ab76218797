#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// The goal's rule: it swallows deliveries one at a time and, once open, the heroes. The last hero wins the level.
void onMaaliCollision(Object goal, const Contact& contact);

/// The rule of a hero's body and trunk. In a match for points, cargo for the goal that the trunk would eat, and so
/// can never hold, becomes the player's whose hero last pushed it, so that whoever shoves it in scores it.
void onNorsuPush(Object part, const Contact& contact);

/// Counts the object towards the level's target, once.
void countDelivery(Object object);

/// Opens the goal if there have been enough deliveries.
void openGoalIfEarned();

} // namespace ronkoland
