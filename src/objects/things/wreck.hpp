#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a wreck, laid out for rotation -90, and give its invisible bowsprit. The foremast leans on the
/// deck by a pivot, but is free in any level 14; with `mastDown` it lies fixed at (1080, 362) instead.
Object teeHylky(double x, double y, double rotation, double scale, bool mastDown = false);

} // namespace ronkoland
