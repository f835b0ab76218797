#pragma once

namespace ronkoland {

// The pages' numbers. The first three also make up the series that the settings screen shows.
inline constexpr int kFlyingPage = 1;
inline constexpr int kTurningPage = 2;
inline constexpr int kCarryingPage = 3;
inline constexpr int kStoryEndPage = 5;
inline constexpr int kTwoPlayerPage = 6;
inline constexpr int kEatingPage = 7;
inline constexpr int kOptionsPage = 8;
inline constexpr int kPushingPage = 9;

/// Instructions: opens a page over whatever is on the screen, until its arrow is pressed.
///
/// With neither flag it is a level's page, and closing it lets play begin. `series` is for a page
/// opened from a menu: pages 1 and 2 then lead on to the next. `titleMode` is for the story's end.
void ohjeet(int page, bool series = false, bool titleMode = false);

/// Takes the open page away, if there is one, without going on to what its arrow would.
void dismissInstructions();

} // namespace ronkoland
