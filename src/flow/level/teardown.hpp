#pragma once

#include "core/motion.hpp"

namespace ronkoland {

/// Remove everything: the level's objects, effects, timers, sounds, clock and background. The card is
/// left alone, the physics paused and the particles frozen. Harmless when there is no level.
void poistakaikki();

} // namespace ronkoland
