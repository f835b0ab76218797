#pragma once

namespace ronkoland {

/// The button that leads back to the level page. It stays invisible until starttiok().
void makeMenuButton();
void removeMenuButton();

/// Start is OK: puts up the card's buttons, or for a restart goes straight on to play.
void starttiok();

} // namespace ronkoland
