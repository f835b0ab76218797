#pragma once

namespace ronkoland {

/// Counts up both players' points on the card, names the winner, and puts up the card's buttons.
void startMatchTally();

/// Shows on the card how many matches each player has won.
void showWinCounts();
/// Starts those counts again from nothing. They are never saved.
void forgetWinCounts();

} // namespace ronkoland
