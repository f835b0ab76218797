#pragma once

#include "core/prelude.hpp"

namespace ronkoland {

inline constexpr Vec2 kChapterTileScale{1.0664, 1};
inline constexpr Vec2 kLevelTileScale{1.8662, 1.75};

/// Makes a tile of the open page swell under a finger. When the finger lifts without having slid,
/// `choose` records what the tile stands for, and the page is left.
void makeSelectable(NodeHandle tile, Callback choose);

/// Lets go of the pressed tile once the finger has slid, which means that it is scrolling the page.
void deselectTileIfSlid(const Touch& touch);

} // namespace ronkoland
