#pragma once

#include "core/state.hpp"

namespace ronkoland {

/// What a caller may ask of the scene that it is about to start.
struct SceneRequests {
    bool lykkaaSkippausta = false; ///< Hold the skip control back until the script shows it.
    bool alaAloitaPelia = false;   ///< Start no level at the end, whatever the scene.
};

inline SceneRequests& sceneRequests() { return perGame<SceneRequests>(); }

/// Story set-up: starts the scene with this code over all that is on the screen. Unless it is one that
/// follows a chapter, its end goes on to build the chosen level. An unknown code plays as an empty scene.
void juonisetti(int code);

/// True from a scene's start until its curtain has left the screen.
bool isScenePlaying();

} // namespace ronkoland
