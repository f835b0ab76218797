#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

enum class SpiderKind { Still = 1, Pouncing = 2 };

/// Puts a spider `offset` design units from the middle of a web, and gives the web back. The spider moves the anchor
/// that it leaves in `level.ankkuri`, so the level keeps its own: snakes and chains may safely come after it.
Object withSpider(Object web, SpiderKind kind, Vec2 offset, double rotation, double scale);

} // namespace ronkoland
