#pragma once

#include "flow/menus/open_page.hpp"

namespace ronkoland {

/// Takes away all that the open page has made, and stops its timers.
void closeMenuPage();

/// Leaves the open page: the tile or button that was pressed grows to this scale and alpha while the
/// screen fades to black. Then the page is torn down, and what the route asks for is opened.
void startRoute(Route route, NodeHandle pressed, Vec2 scale, double alpha);

} // namespace ronkoland
