#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make a straw roof, which burns and breaks in two. It can be carried if `building.katoistakiinni` is
/// set. `building.teepiikkei` puts spikes on it, and then it can be carried and never breaks.
Object teeOlkikatto(double x, double y, double rotation, double scale);

/// Make a straw hut of loose bamboo, at rotation 0 or -90. The ground lies this many units below (x, y):
/// 115 for design 1 (one storey), 256 for 2 (two), 406 for 3 (three) and 276 for 4 (a wide platform).
/// Design 5 is a fixed, braced shelf without a roof, and is built at 90 and 180 too.
void teeOlkiMaja(int design, double x, double y, double rotation, double scale);

} // namespace ronkoland
