#pragma once

namespace ronkoland {

/// Makes the clock in the frame layer. It is also the pause button, and in a death match only that.
void makeClock();
void setClockVisible(bool visible);

/// A second of play: runs the special countdown if there is one, and otherwise the level's time.
void levelClockTick();

} // namespace ronkoland
