#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Makes a log turn for ever, at `spin` degrees a second clockwise. Gives it back.
Object spinning(double spin, Object log);

/// A saw that goes round with the beam, `offset` design units from its pivot, and is drawn behind it.
Object mountSaw(Object beam, Vec2 offset, double scale);

/// The brown block that a rig turns on. Build it last, so that it covers the beam.
Object rigHub(Vec2 position, double scale = 1.422, double rotation = 50);

} // namespace ronkoland
