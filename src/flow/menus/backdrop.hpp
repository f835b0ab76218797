#pragma once

namespace ronkoland {

// A level page's backdrop has the number of its chapter. These are the other two.
inline constexpr int kChapterPageBackdrop = 0;
inline constexpr int kChallengeListBackdrop = -1;

/// Lays the open page's picture, silhouettes and weather, and sets how far it can be dragged.
void makeMenuBackdrop(int code);
void removeBackdrop();

} // namespace ronkoland
