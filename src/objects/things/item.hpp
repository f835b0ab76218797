#pragma once

#include <string>

#include "core/game_object.hpp"

namespace ronkoland {

/// The start of any thing that the trunk can carry: unbreakable, of the objective class that is being
/// built, and drawn at `pictureScale` times `z` times `scale`. It has no body yet.
Object newItem(Name name, std::string picture, Vec2 position, double rotation, double scale, double pictureScale = 1);

} // namespace ronkoland
