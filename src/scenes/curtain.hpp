#pragma once

#include "core/prelude.hpp"

namespace ronkoland {

/// What the open curtain leaves in view: as wide as the game's black frame, between the two bars.
inline constexpr Rect kSceneWindow{{-45, 120}, {1370, 560}};
inline constexpr Vec2 kSkipControlPlace{1203.2, 64};

enum class CurtainMove { Open = 1, Close = 2, Away = 3 };

/// Fills the mask layer: the closed curtain, the touch blocker and the hidden skip control.
void hangCurtain();
/// Mask set-up: moves the curtain's bars, and calls back when they have arrived.
void maskisetti(CurtainMove move, Callback onArrival);
void showSkipControl();

} // namespace ronkoland
