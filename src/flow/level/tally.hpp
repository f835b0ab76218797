#pragma once

namespace ronkoland {

/// Counts up a won level on its card: the seconds left, then the points collected in play. At the end
/// it saves the high score and the unlocks, and puts up the card's buttons.
void startTally();

} // namespace ronkoland
