#pragma once

#include <optional>

#include "core/prelude.hpp"

namespace ronkoland {

/// Bonuses: scores the points, in a match for that player, and floats the number up from the spot.
void bonuksia(Vec2 spot, double points, std::optional<int> player);

} // namespace ronkoland
