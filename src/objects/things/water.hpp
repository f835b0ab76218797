#pragma once

#include <optional>

#include "core/game_object.hpp"

namespace ronkoland {

/// What a pool keeps.
struct Pool {
    int vesipalikka = 1;           ///< Its shape: 1, 2 or 4.
    int vesityyppi = 1;            ///< Its type argument.
    std::optional<double> virtaus; ///< Its flow argument, if it was given; only the Level Factory reads it.
    Object jaa;                    ///< Its ice lid.
};

/// Make water, which brakes what enters or leaves it and buoys things by their `gravi`.
/// Kinds: 1 square, 2 wide, 4 narrow, 5 square and swinging, 9 square and invisible. Types: 1 open, 2 under ice.
Object teeVesi(int kind, int type, double x, double y, double rotation, double scale,
               std::optional<double> flow = std::nullopt);

} // namespace ronkoland
