#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Make an anchor: an invisible static body to join things to, kept in `level.ankkuri`. A joint to it
/// holds at the joint's own point, so one anchor serves a whole level.
Object teeAnkkuri(bool small = false);

/// The level's anchor, made now if there is none.
Object levelAnchor();

} // namespace ronkoland
