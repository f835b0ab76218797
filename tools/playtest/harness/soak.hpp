#pragma once

#include <string>

#include "harness/headless_game.hpp"

// A long, restless player: it goes wherever a touch leads, plays some levels well and most badly, and now and
// then walks back to the title to prove that every screen can be left.

namespace ronkoland {

struct SoakReport {
    bool passed = true;
    std::string text; ///< What went wrong, or what it did.
    double minutes = 0;
    int levelsEntered = 0;
    int levelsWon = 0;
    int scenesSeen = 0;
    int homecomings = 0;
};

/// Wanders for so many minutes of game time from the title screen that the game shows at the start, with the
/// progress that its data holds or with every level open. Narrating, it prints each new screen.
SoakReport soak(HeadlessGame& app, double minutes, bool everythingOpen, bool narrate = false);

} // namespace ronkoland
