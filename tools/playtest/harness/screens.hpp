#pragma once

#include <string_view>

#include "harness/headless_game.hpp"
#include "harness/routes.hpp"

// Getting about the game's screens as a player does: by looking for a picture and touching it.

namespace ronkoland {

/// A node fainter than this can't be seen, nor what is in it.
inline constexpr double kLeastAlphaSeen = 0.3;
/// The menu text of an alert's OK button.
inline constexpr int kOkText = 27;

/// The frontmost node that can be seen and shows a picture with this in its name, or exactly this text.
NodeHandle findPicture(std::string_view namePart);
NodeHandle findText(std::string_view text);

/// Waits for the picture to come into view and taps it. False if it doesn't come.
bool tapPicture(HeadlessGame& app, std::string_view namePart, double mostMs = 5000);

/// Builds the level behind its info card, leaving out any story scene.
void enterLevel(LevelId id, int players);

/// From the info card: answers any alert, presses play, and closes any instruction page. False if
/// play doesn't start.
bool startPlaying(HeadlessGame& app);

} // namespace ronkoland
