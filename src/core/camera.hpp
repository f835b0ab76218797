#pragma once

#include "core/prelude.hpp"

namespace ronkoland {

enum class Zoom {
    InAtOnce = 1,
    In = 2,
    Pan = 3,
    OutAtOnce = 4,
    Out = 5,
};

/// Works out how far and where the camera may zoom for the level's size factor. A level at full size
/// turns the automatic zoom off.
void fitCameraToLevel();

/// Game zoom: moves the six world layers together. With automatic zoom off it only zooms out. It does
/// nothing when the camera is already in (for zooming in) or out (for the rest).
void peliZuumi(Zoom mode, Vec2 point = {});

} // namespace ronkoland
