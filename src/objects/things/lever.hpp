#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// What a lever does to its target. Each flip undoes the one before it, where that makes sense.
enum class LeverAction {
    Move = 1,            ///< Slides it to (p, q) in `ms`.
    Turn = 2,            ///< Turns it to p degrees in `ms`; or, with `spin`, gives it a torque of 1000 p.
    Remove = 3,          ///< Removes it.
    ReversibleMover = 4, ///< As Mover, and a flip reverses the steps.
    Mover = 5,           ///< Steps it by (vx, vy) every 300 ms until it has gone p along x. Flips do nothing.
    ReverseSpin = 6,     ///< Makes it spin the other way.
};

/// Make a lever, whose arm points to the right at `angle` 0. Any loose body but a creature's sense
/// flips it, a sensor too, so keep it out of a statue's glow. All levers rest for a second after a flip.
/// `p` to `vy` are design units, degrees and ms at any scale.
void teeVipu(LeverAction action, Object target, double x, double y, double angle, double scale, double p = 0,
             double q = 0, double ms = 0, double vx = 0, double vy = 0, bool spin = false);

} // namespace ronkoland
