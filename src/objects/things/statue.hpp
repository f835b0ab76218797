#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make an elephant statue. Kind 1 is plain stone. Kind 2 is magic: it joins `level.bnorsu`, to push
/// things away, and a hero in its glow is steered by impulses. The glow's radius is 750 design units
/// times `scale`, at any `z`.
Object teeNorsuPatsas(int kind, double x, double y, double rotation, double scale, int flip, bool light = false);

} // namespace ronkoland
