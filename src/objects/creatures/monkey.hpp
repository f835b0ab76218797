#pragma once

#include <array>

#include "core/game_object.hpp"

namespace ronkoland {

struct Monkey {
    int apinatyyppi = 1;              ///< Its kind.
    std::array<Object, 3> apinahanta; ///< Its tail, from the root to the tip.
};

/// Make a monkey. Kind 1 is plain; 2 is a ninja, which leaps at elephants and slips out of the trunk;
/// 3 is plain but looks like a zombie.
Object teeApina(int kind, double x, double y, double rotation, double scale);

} // namespace ronkoland
