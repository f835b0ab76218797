#pragma once

#include "core/game_object.hpp"

// What the Level Factory's editor and its catalogue share.

namespace ronkoland {

/// The editor's state while it is open on a level.
struct Factory {
    NodeHandle tehdasGroup;         ///< The editor menu, or the picker while that is shown.
    NodeHandle tehdasAlaGroup;      ///< The add menu and its pages, above the editor menu.
    bool tehdasValikkoOn = false;   ///< The editor menu is shown.
    NodeHandle tehdasValikko;       ///< The red button.
    NodeHandle tehdasOhje;          ///< The instruction at the selection.
    NodeHandle tehdasPoista;        ///< "Poista", from a selection until it is pressed.
    NodeHandle textAika;            ///< The clock text.
    NodeHandle infoText;            ///< The picker's chapter and level.
    bool tehdasfysiikkapois = true; ///< Physics is paused.
    int vaihe = 0;                  ///< 0 nothing being edited, 1 move, 2 rotate, 3 scale.
    Object kohdepalikka;            ///< The selection.
    bool napaytys = false;          ///< The touch on the background has not moved.
    Vec2 grabbedAt;                 ///< Where the selection was when the touch began ...
    double grabbedRotation = 0;     ///< ... and how it was turned.
    Vec2 touchStart;                ///< Where the touch began.
    double reference = 0;           ///< The touch's x when the selection was last scaled.
};

Factory& factory();

/// Lets the object be selected, moved, turned, scaled and deleted.
void makeEditable(Object object);

/// Shows or hides the editor menu; the level's clock shows while it is hidden.
void showEditorMenu(bool shown);

/// The add menu, in the sub-menu layer.
void tehdasLisays();
/// Opens one of its pages: 1 terrain, 2 creatures, 3 items, 4 slabs, 5 trees, 6 the others.
void openCataloguePage(int number);

} // namespace ronkoland
