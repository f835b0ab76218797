#pragma once

namespace ronkoland {

/// Starts the menu music and flies the chosen heroes on to the title poster. A tap leads to the chapters.
void showPoster();

} // namespace ronkoland
