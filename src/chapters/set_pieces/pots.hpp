#pragma once

#include "core/state.hpp"

namespace ronkoland {

/// A loose cauldron with smoke that rises from just above its middle and goes wherever the pot goes. It stands
/// in the terrain's layer, so it is neither swept away nor counted. Gives the pot.
Object smokingPot(Vec2 position, double scale, double smokeScale);

/// A fixed cauldron, drawn over the world, with a fire in it that never goes out: an unseen box in its bowl sets
/// alight whatever touches it. The flames rise `rise` design units above the pot's middle. Gives the box.
Object firePot(Vec2 position, double rise = 30);

} // namespace ronkoland
