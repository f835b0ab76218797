#pragma once

#include <string>
#include <string_view>

#include "core/game_object.hpp"

namespace ronkoland {

/// What a background piece keeps for the Level Factory.
struct BackgroundPiece {
    bool tummaksi = false; ///< It was built darkened.
};

/// Make the background: the picture behind all the layers, kept in `level.sky`.
void teeTausta(std::string_view name, bool mirror = false);

/// Make a background piece, 1 to 6, at an offset from the screen's centre. A `file` under kuvat/ is
/// shown in place of the numbered picture.
Object teeTaustaPala(int number, double dx, double dy, double rotation, double scale, bool dark,
                     const std::string& file = {});

/// Make a background bush, 1 to 3: dark and flat.
Object teeTaustaPuska(int number, double x, double y, double rotation, double scale);

} // namespace ronkoland
