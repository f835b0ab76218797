#pragma once

#include "core/prelude.hpp"

namespace ronkoland {

/// Touch: the one-player handler. The first finger steers the body and the second the trunk; a tap
/// lets go, and a finger held still zooms in.
bool kosketus(const Touch& touch);
/// Touch, double: the two-player handler, with a half of the screen for each hero.
bool kosketusTupla(const Touch& touch);

/// Hooks the handler that fits the number of players on the background.
void startSteering();
/// Unhooks it and lets go of every finger, whose lifting would go unseen: their slots, throttles and
/// markers, the steering tick and the wait for the zoom.
void stopSteering();

/// Ends the wait of a finger that is held still to zoom in.
void cancelHoldToZoom();
/// Lets go of the body finger of a hero that is no more.
void endBodyFinger(int player);

} // namespace ronkoland
