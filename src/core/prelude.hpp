#pragma once

#include "platform/platform.hpp"

namespace ronkoland {

using namespace platform; // NOLINT(google-build-using-namespace): the game is written in its terms.

struct GameObject;
/// How every level object is held and passed. Empty once the object has been removed.
using Object = Handle<GameObject>;

/// The middle of the 1280 x 800 space that levels and screens are laid out in.
inline constexpr Vec2 kCentre{640, 400};
/// The scale at which a picture drawn for 480 x 320 fills that space.
inline constexpr Vec2 kFullScreen{2.666, 2.5};

} // namespace ronkoland
