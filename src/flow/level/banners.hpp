#pragma once

#include "core/prelude.hpp"

namespace ronkoland {

// Pictures that flash over everything and remove themselves.

/// Shows 3, 2 and 1 for a second each, and calls `go` with the start signal.
void countDownTo(const Callback& go);

/// Tells that challenge levels have opened.
void showUnlockBanner();

/// Names the winner of a match: player 1 or 2, or 0 for a draw.
void showWinnerBanner(int winner);

} // namespace ronkoland
