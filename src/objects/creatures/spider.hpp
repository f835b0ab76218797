#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a spider at (dx, dy) from its web, or from the origin when it has none. Kind 0 is loose and kind 1
/// hangs still. Kind 2 pounces on creatures in the web whose `hamy` it is, if that has `onHamy` set.
/// Kinds 1 and 2 hang on an anchor of their own, which becomes `level.ankkuri`.
Object teeHamahakki(Object web, int kind, double dx, double dy, double rotation, double scale);

/// Make a background web, which stops whatever enters or leaves its strands. Kind 1 fills a top right
/// corner, or mirrored a top left one; kind 2 is a wheel.
Object teeTaustaSeitti(int kind, double x, double y, double rotation, double scale, bool mirror = false);

} // namespace ronkoland
