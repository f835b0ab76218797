#include "chapters/set_pieces/hidden_anchor.hpp"

#include "chapters/level_kit.hpp"

namespace ronkoland {

Object hiddenAnchor(Vec2 position, double scale) {
    // Static, so it holds its place under load; alpha 0 below hides it but leaves the body.
    const Object anchor = withType(BodyType::Static, teeKookos(position.x, position.y, 0, scale));
    anchor->myName = "temppi";
    anchor->setAlpha(0);
    return anchor;
}

} // namespace ronkoland
