#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a voodoo doll: a floating rag toy whose movement pushes `target`, the harder the greater
/// `kerroin` (the factor, 2.5 to 25) is. Its look is 1 a hero, 2 a calf, 3 a monkey or 4 a crocodile.
Object teeVoodooNukke(int look, Object target, double x, double y, double rotation, double scale, double kerroin);

} // namespace ronkoland
