#pragma once

namespace ronkoland {

/// Name set: opens the title screen, where the language, the number of players and the hero are
/// chosen. It goes back to one player and the boy, and takes the sound and the options from the saved data.
void nimisetti();

} // namespace ronkoland
