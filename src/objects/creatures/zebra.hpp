#pragma once

#include <array>

#include "core/game_object.hpp"

namespace ronkoland {

/// The legs of a zebra or a reindeer, from the front to the back.
struct Legs {
    std::array<Object, 4> reisi; ///< Thighs.
    std::array<Object, 4> jalka; ///< Lower legs.
};

/// Make a zebra, facing left, or with `poro` a reindeer. A zombie is always a zebra.
Object teeSeepra(double x, double y, double rotation, double scale, bool poro = false);

} // namespace ronkoland
