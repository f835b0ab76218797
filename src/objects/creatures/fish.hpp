#pragma once

#include "core/predators.hpp"

namespace ronkoland {

/// Make a fish, facing right: kind 2 is a piranha, and any other is harmless. It swims until it first
/// leaves the water. With `noSense` it is only a thing to carry: it never swims, and is built unturned.
Object teeKala(int kind, double x, double y, double rotation, double scale, bool noSense = false);

} // namespace ronkoland
