#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a hatch, hinged at (x, y) and reaching 290 units towards `flip`, and give its board. Kind 1
/// opens 140 degrees and has a handle for the trunk; kind 2 opens 50. `open` stands the board at that
/// angle whatever `rotation` is, and a `light` board weighs half.
///
/// The `lock` is a block pinned to a new `level.ankkuri`, (lockDx, lockDy) design units from the hinge:
/// put it in the board's way, and a blade or a blast drops it. With `lockFixed` it is only for show.
Object teeLuukku(int kind, double x, double y, double rotation, double scale, int flip, bool open, bool lock,
                 double lockRotation = 0, bool lockFixed = false, bool unused = false, bool light = false,
                 double lockDx = 0, double lockDy = 0);

} // namespace ronkoland
