#pragma once

#include <string>

namespace ronkoland {

inline constexpr int kLastStoryLevel = 15;

/// The highest level of a chapter that may be chosen: 0 while it is locked, 16 once it is completed.
int highestOpenLevel(int chapter);

/// The saved key of a chapter's row of challenge levels: row 1 is levels 31 and 41, row 2 is 32 and 42.
/// The special episodes keep theirs under chapters 8 and 9.
std::string challengeRowKey(int chapter, int row);

/// The high score of the chosen level, for the number of players that there are.
int highscore();
void saveHighScore(int points);

/// Opens what winning the chosen level opens, for one player and for two alike.
void unlockNextLevel();
/// Opens the challenge levels that winning the chosen level opens. False if there were no new ones.
bool unlockChallenges();

} // namespace ronkoland
