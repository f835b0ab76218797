#pragma once

#include "core/prelude.hpp"

namespace ronkoland {

enum class Hurt {
    Mild,       ///< Costs a hero points in a match for points.
    Lethal,     ///< Ends even that match.
    OutOfWorld, ///< Lethal, and out of sight: its score is shown at the screen's edge.
};

/// Did the objectives run out: the loss rule. Whatever eats, burns, stabs, breaks or sweeps away an
/// object reports it here, and this decides what it means for the level. A part passes it to its owner.
void loppuikomaalit(Object object, Hurt hurt = Hurt::Mild);

} // namespace ronkoland
