#pragma once

#include <string>
#include <vector>

#include "core/prelude.hpp"

namespace ronkoland {

/// A chapter's saved value once its last level has been won. 0 is locked; 1 to 15 the highest open level.
inline constexpr int kChapterCompleted = 16;

// The saved keys that are made of numbers. `players` is 1 or 2.
std::string highScoreKey(int players, int chapter, int levelNumber);
std::string chapterKey(int players, int chapter);
std::string challengeKey(int chapter, int row);

/// The reset values: every saved key with its default.
const std::vector<Store::Default>& resettiarvot();

/// Puts every key back to its default and saves. False if the save failed.
bool resetSavedData();

} // namespace ronkoland
