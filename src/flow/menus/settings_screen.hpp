#pragma once

#include "flow/menus/panel_screen.hpp"

namespace ronkoland {

/// Opens the screen of device information, instructions, options and the reset.
void showSettingsScreen(ReturnPage from);

} // namespace ronkoland
