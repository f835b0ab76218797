#pragma once

namespace ronkoland {

enum class MenuPage {
    Chapters = 1,
    Levels = 2, ///< Those of the chosen chapter, or the challenge list while `game.tuplamatch` is set.
};

/// Menu set: builds a page from the saved progress and opens it. What was on the screen must be gone.
void valikkosetti(MenuPage which);

} // namespace ronkoland
