#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace ronkoland {

/// A piece of the backdrop, which moves by the finger's travel divided by its depth.
struct ParallaxPiece {
    NodeHandle node;
    Vec2 depth;
};

/// Lays the invisible surface by which the open page is dragged, and the pieces with it.
void layDragSurface(std::vector<ParallaxPiece> pieces);

} // namespace ronkoland
