#pragma once

#include <optional>

#include "core/game_object.hpp"

namespace ronkoland {

/// What a detonator keeps.
struct Detonator {
    Object nappi; ///< Its plunger.
};

/// Make dynamite, which goes off when it is struck harder than its strength times its size, when it has burned
/// for two seconds, or by a detonator or a countdown. No blow sets off an armoured stick.
Object teeDynamiitti(double x, double y, double rotation, double scale, std::optional<double> strength = {},
                     bool armoured = false, bool light = false);

/// Make a detonator, whose plunger sets off every stick in the level, once.
Object teeRajaytin(double x, double y, double rotation, double scale, bool fixed = false);

/// Make a timer: the special countdown that runs before the level's clock. See `Level::ajastintyyppi`.
void teeAjastin(int type, int seconds, std::optional<int> extra = {});

} // namespace ronkoland
