/*
 * Builds cauldrons with smoke or fire, offsetting both by `level.okulma` so that they sit above
 * the pot in turned levels too.
 */
#include "chapters/set_pieces/pots.hpp"

#include "chapters/level_kit.hpp"
#include "core/fire.hpp"

namespace ronkoland {

Object smokingPot(Vec2 position, double scale, double smokeScale) {
    const Object pot = teePata(position.x, position.y, 0, scale);
    // Set before the smoke is built, so that the smoke has this pot to follow.
    building.savukohde = pot;
    const Vec2 smoke = position + Vec2{0, -40}.rotated(level.okulma);
    teeSavua(smoke.x, smoke.y, level.okulma, smokeScale, true);
    layers.runkoGroup->insert(pot);
    return pot;
}

Object firePot(Vec2 position, double rise) {
    const Object pot = withType(BodyType::Static, teePata(position.x, position.y, level.okulma, 1));
    layers.pimeyslayer->insert(pot);
    const Object box = withType(BodyType::Static, teeLaatikko(position.x, position.y, level.okulma, 1));
    box->setAlpha(0);
    // The fire belongs to the unseen box, not the pot, so the rule and burning time go on the box
    // as well.
    teeTuli(box, level.okulma, 1, true, Vec2{0, -rise}.rotated(level.okulma));
    box->setRule(onTuliCollision);
    box->paloaika = kEndlessFire;
    return box;
}

} // namespace ronkoland
