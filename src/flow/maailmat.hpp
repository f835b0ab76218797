#pragma once

namespace ronkoland {

/// Make the world: runs a level's definition and completes it with the boundary, the background, the
/// camera's bounds and the clock for two heroes. The level before it must have been torn down. The
/// physics is left as it is, running or paused.
void teeMaailma(int chapterNumber, int levelNumber);

/// Levels above 30 are matches between two players, and those above 40 are death matches.
constexpr bool isMatchLevel(int levelNumber) { return levelNumber > 30; }
constexpr bool isDeathMatchLevel(int levelNumber) { return levelNumber > 40; }

} // namespace ronkoland
