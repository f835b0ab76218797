#include "chapters/set_pieces/pots.hpp"

#include "chapters/level_kit.hpp"
#include "core/fire.hpp"

namespace ronkoland {

Object smokingPot(Vec2 position, double scale, double smokeScale) {
    const Object pot = teePata(position.x, position.y, 0, scale);
    building.savukohde = pot;
    const Vec2 smoke = position + Vec2{0, -40}.rotated(level.okulma);
    teeSavua(smoke.x, smoke.y, level.okulma, smokeScale, true);
    layers.runkoGroup->insert(pot);
    return pot;
}

Object firePot(Vec2 position, double rotation, double scale) {
    const Object pot = withType(BodyType::Static, teePata(position.x, position.y, rotation, scale));
    layers.pimeyslayer->insert(pot);
    const Object box = withType(BodyType::Static, teeLaatikko(position.x, position.y, rotation, scale));
    box->setAlpha(0);
    teeTuli(box, rotation, scale, true, {-30, 0});
    box->setRule(onTuliCollision);
    box->paloaika = 99999;
    return pot;
}

} // namespace ronkoland
