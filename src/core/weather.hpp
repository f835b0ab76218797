#pragma once

#include "core/prelude.hpp"

// Effects that are scenery. Rotations aim them: 0 up, 90 to the right. With `story` they go into the story scene.

namespace ronkoland {

enum class Weather {
    Clear,
    Lumisade,   ///< Snow.
    Ilmakuplat, ///< Air bubbles.
    Vesisade,   ///< Rain.
    Sumu,       ///< Fog.
};

/// Make the climate: removes every effect made so far, and starts this weather. Only bubbles take a
/// position, and only they show with the weather switched off.
void teeIlmasto(Weather kind, double x = 0, double y = 0);

/// Make air bubbles. Welded, they go where `building.kuplakohde` goes.
void teeIlmakuplat(double x, double y, bool welded = false);
/// Make snowfall.
void teeLumisade(double x, double y, double rotation, bool story = false);
/// Make rain, which falls along the level's gravity. In a story it always comes from the top of the screen.
void teeVesiSade(double x, double y, bool story = false);
/// Make fog.
void teeSumu(double x, double y, double rotation);
/// Make smoke. Welded, it goes where `building.savukohde` goes.
void teeSavua(double x, double y, double rotation, double scale, bool welded = false, bool story = false);

} // namespace ronkoland
