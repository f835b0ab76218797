#pragma once

#include "flow/menus/panel_screen.hpp"

namespace ronkoland {

/// Opens the screen that says who made the game and links to its pages.
void showCreditsScreen(ReturnPage from);

} // namespace ronkoland
