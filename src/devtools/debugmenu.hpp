#pragma once

#include <string>

#include "core/state.hpp"
#include "flow/menus/panel_screen.hpp"

// The developer's screens, which no screen of the game leads to: a hidden gate, the developer menu
// and the on-screen log that every developer tool writes to.

namespace ronkoland {

/// The routes out of the developer menu.
enum class DebugRoute { None = 0, Back = 1, Level = 2, LevelFactory = 3, BodyShapes = 4 };

/// What the developer tools keep for the run.
struct DevTools {
    ReturnPage debugpaluu = ReturnPage::Title; ///< Where "START" leads.
    DebugRoute numero = DebugRoute::None;      ///< The route that the closing menu follows.
    int oletuschapter = 1;                     ///< The picked chapter ...
    int oletuslevel = 1;                       ///< ... and level.
    int mikajuoni = 10;                        ///< The story scene that the menu's title plays.
    bool jiihaa2 = false;                      ///< The gate leads to the developer menu.
    DrawMode piirtotapa = DrawMode::Normal;    ///< The physics draw mode that the developer chose.
    NodeHandle debugGroup;                     ///< The developer menu.
    NodeHandle menutausta2;                    ///< Its front cover.
};

DevTools& devTools();

/// Backdrop of the developer screens: 1 the menus' picture behind the display, 2 a copy in front.
/// Either is laid at alpha 0.
NodeHandle teeDebugMenuTausta(int kind);

/// Shows the gate: a black screen with four hidden corners. Tapping each three times, without touching
/// anything else, opens the developer menu if the first tap was on the designated corner, or else the
/// title screen.
void kokeilu();

/// Builds and shows the developer menu; its "START" returns to this page.
void debugsetti(ReturnPage from);

/// Writes a line to the console log and, while it is switched on, to the on-screen log.
void printtaa(const std::string& text);

/// Switches the on-screen log on or off.
void printtidebuggi();
bool isScreenLogOn();

/// Chooses the physics draw mode, and records it for the developer menu and the Level Factory.
void setDrawMode(DrawMode mode);
std::string drawModeName(DrawMode mode);

} // namespace ronkoland
