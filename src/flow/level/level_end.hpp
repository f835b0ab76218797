#pragma once

namespace ronkoland {

/// Is the game ending: the check that runs every two seconds of play. The rules and the pause menu only
/// set the game state; this ends the attempt, and enters the level again for its card or its restart.
void loppuukoPeli();

} // namespace ronkoland
