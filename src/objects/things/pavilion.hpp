#pragma once

#include "core/game_object.hpp"

namespace ronkoland {

/// Kept on a pavilion's part, for the Level Factory.
struct Pavilion {
    int tintti = 1; ///< The tint argument.
};

/// Make a pavilion: a roof (kind 1), a storey (2), a side piece whose wing points left for `flip` 1 (3),
/// or a roof over one storey (12) or two (13). A stack is built only at rotation 0 or -90, and gives its
/// bottom storey. Tint 2 is dimmed.
///
/// Every part's pillars reach 185 units below (x, y); only a side piece's are solid.
Object teePaviljonki(int kind, double x, double y, double rotation, double scale, int tint, int flip = -1);

} // namespace ronkoland
