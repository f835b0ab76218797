#pragma once

#include "core/state.hpp"

namespace ronkoland {

/// A loose cauldron with smoke that rises from just above its middle and goes wherever the pot goes. It stands
/// in the terrain's layer, so it is neither swept away nor counted. Gives the pot.
Object smokingPot(Vec2 position, double scale, double smokeScale);

} // namespace ronkoland
