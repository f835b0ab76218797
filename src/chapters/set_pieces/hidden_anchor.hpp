#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// An unseen, fixed coconut for a lever to remove: what is welded to it or leans on it then falls.
/// The trunk can grab it, so bury it or keep it off the screen.
Object hiddenAnchor(Vec2 position, double scale = 0.5);

} // namespace ronkoland
