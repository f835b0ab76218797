#pragma once

namespace ronkoland {

enum class FirstScreen {
    Title,
    None, ///< For a caller that opens a screen of its own.
};

/// Binds the hooks and starts the game. The engine must exist.
void startGame(FirstScreen first = FirstScreen::Title);

} // namespace ronkoland
