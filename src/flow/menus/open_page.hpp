#pragma once

#include "core/state.hpp"
#include "flow/menus/pages.hpp"

namespace ronkoland {

enum class Route { Tile = 0, Back = 1, Settings = 2, Credits = 3 };

/// How far the page can be dragged along one axis.
struct ScrollRange {
    double least = 0;
    double most = 0;
};

/// The menu page that is up. The router's teardown resets it.
struct OpenPage {
    MenuPage valikko = MenuPage::Chapters; ///< Which page it is.
    NodeHandle valikkoGroup;               ///< Its headers and tiles, which the drag moves.
    NodeHandle valikkoMenuGroup;           ///< Its side buttons and the mascot, which stay put.
    NodeHandle vtausta;                    ///< The surface that takes the drag.
    NodeHandle menutausta2;                ///< The black curtain that a route fades in.
    ScrollRange scrollX;
    ScrollRange scrollY;
    bool kaynnissa = false;     ///< A route is under way ...
    Route vmihin = Route::Tile; ///< ... to here.
    bool norsuesto = false;     ///< A tile has been chosen, so the mascot starts no leave.
};

inline OpenPage& openPage() { return perGame<OpenPage>(); }

} // namespace ronkoland
