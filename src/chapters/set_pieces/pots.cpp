#include "chapters/set_pieces/pots.hpp"

#include "chapters/level_kit.hpp"

namespace ronkoland {

Object smokingPot(Vec2 position, double scale, double smokeScale) {
    const Object pot = teePata(position.x, position.y, 0, scale);
    building.savukohde = pot;
    const Vec2 smoke = position + Vec2{0, -40}.rotated(level.okulma);
    teeSavua(smoke.x, smoke.y, level.okulma, smokeScale, true);
    layers.runkoGroup->insert(pot);
    return pot;
}

} // namespace ronkoland
