#pragma once

namespace ronkoland {

/// A second of weather: lightning may strike, and the wind wanders, taking gravity and the music's
/// volume with it.
void windTick();

} // namespace ronkoland
