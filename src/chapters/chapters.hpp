#pragma once

#include <array>
#include <vector>

namespace ronkoland {

/// The levels of every chapter: 1 to 15 tell the story, 31 and 32 are played for points, and 41 and
/// 42 are death matches.
inline constexpr std::array kLevelNumbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 31, 32, 41, 42};

/// The numbers of the chapters that have levels.
std::vector<int> chapterNumbers();

bool levelExists(int chapterNumber, int levelNumber);

/// Runs a level's definition, which sets `level` and builds its objects. For a level that does not
/// exist it builds nothing, so there is no hero afterwards.
void defineLevel(int chapterNumber, int levelNumber);

} // namespace ronkoland
