#pragma once

#include "core/game_object.hpp"

namespace ronkoland::chapter05 {

/// Where the parts of a gravity-ball rig lie from its stand, in design units.
struct RigLayout {
    Vec2 ball;  ///< Towards the level's down: the stand hangs with the ball at its lower end.
    Vec2 pivot; ///< Towards the level's up.
    Vec2 ghost; ///< The grey cane drawn behind, that the rig seems to hang from.
    double ghostScale;
};

/// A big crystal ball held fast at the foot of a bamboo stand that swings from a fixed pivot. Swing the stand and the
/// ball turns with it, and every two seconds the world's down follows the ball: wherever it is left, the rig hangs
/// at rest. Gives the stand, which the trunk takes hold of.
Object gravityRig(Vec2 stand, double rotation, const RigLayout& layout);

} // namespace ronkoland::chapter05
