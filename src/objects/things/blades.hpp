#pragma once

#include <optional>

#include "core/game_object.hpp"

// Saws and axes always cut. Spikes and spears only stab in a match for points, and cut otherwise.

namespace ronkoland {

/// What a saw keeps for the Level Factory.
struct Saw {
    double suunta = 0; ///< Its direction argument.
};

/// The invisible, sharp part of an axe or a spear.
struct Edged {
    Object tera;      ///< An axe's blade.
    Object keihaspaa; ///< A spear's head.
};

/// Make a circular saw that stays in place. A direction of 1 is 2000 degrees a second, clockwise.
Object teeSirkkeli(double x, double y, double scale, double direction);

/// Make spikes: fixed in place, or with `fixed` false welded to the host, or else loose.
Object teePiikit(double x, double y, double rotation, double scale, std::optional<bool> fixed = {}, Object host = {});

/// Make an axe that the trunk can wield. Gives the handle.
Object teeKirves(double x, double y, double rotation, double scale, int flip);

/// Make a spear, which the trunk can wield unless it is fixed. Gives the shaft. `sturdy` makes a fixed one
/// that blasts leave alone.
Object teeKeihas(double x, double y, double rotation, double scale, bool fixed = false, bool sturdy = false);

} // namespace ronkoland
