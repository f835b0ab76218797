#pragma once

#include "core/prelude.hpp"

namespace ronkoland {

/// The pause button is OK: the clock's touch handler, which opens the pause menu during play.
bool pausenappiok(const Touch& touch);

/// From the touch that opens it to the end of its closing fade.
bool isPauseMenuUp();

} // namespace ronkoland
