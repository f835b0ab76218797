#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// What turns at an end of a conveyor.
enum class BeltEnd { None = 0, Gear = 1, Saw = 2 };

/// Make a conveyor, lying (rotation 0) or upright (-90). With `flip` 1 it carries to the right or
/// upward, from its `start` to its `finish`, at 50 design units per second times `speed`. Set
/// `building.onNostin` first for a lift with cleats. Makes a new `level.ankkuri`.
///
/// The belt sweeps from 550 units behind (x, y) to 755 ahead, and its ends jump back as it runs: hide
/// them under end pieces, behind walls or off the screen.
void teeLiukuhihna(double x, double y, double rotation, double scale, int flip, BeltEnd start, BeltEnd finish,
                   double speed = 1);

} // namespace ronkoland
