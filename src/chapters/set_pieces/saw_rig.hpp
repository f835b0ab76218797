#pragma once

#include <array>

#include "core/game_object.hpp"

namespace ronkoland {

/// Makes a log turn for ever, at `spin` degrees a second clockwise. Gives it back.
Object spinning(double spin, Object log);

/// A saw that goes round with the beam, `offset` design units from its pivot, and is drawn behind it.
Object mountSaw(Object beam, Vec2 offset, double scale);

/// The brown block that a rig turns on. Build it last, so that it covers the beam.
Object rigHub(Vec2 position, double scale = 1.422, double rotation = 50);

/// A log that turns freely on a hub at `hub`, with a still saw near each end, `reach` design units from the hub.
/// It turns only when something strikes it, or when a lever built by `spinLever` throws it round. Gives the log.
Object freeSawRig(Vec2 hub, double logScale, std::array<double, 2> reach);

/// A lever that gives the rig's log a push each time it is flipped: first `degrees` times a thousand, then the log's
/// own start angle times a thousand, by turns.
void spinLever(Object log, Vec2 position, double angle, double degrees, double scale = 1.2);

} // namespace ronkoland
