#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Kept on a paper lantern, for the Level Factory.
struct PaperLantern {
    Name kiinni; ///< The kind of object that it hangs from.
};

/// Make a paper lantern that hangs from `holder` by a point 65 units above its own centre, until it is
/// grabbed, cut or blown off. At a rotation other than 0, 90, 180 or -90 it is loose from the start.
Object teeKiinaLyhty(double x, double y, double rotation, double scale, Object holder);

/// Make a gong, which hangs 130 units under a holder at (x, y) and sounds when struck. Gives the holder.
Object teeKongi(double x, double y, double rotation, double scale);

} // namespace ronkoland
