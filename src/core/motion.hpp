#pragma once

namespace ronkoland {

/// Sets the physics and the particles going.
void runWorld();
/// Holds them still.
void freezeWorld();

} // namespace ronkoland
