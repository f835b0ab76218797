/*
 * Makes the invisible static body that joints hold on to, and keeps the newest one in the level's
 * state to be shared.
 */
#include "objects/things/anchor.hpp"

#include "core/state.hpp"

namespace ronkoland {

Object teeAnkkuri(bool small) {
    const double side = small ? 10 : 100;
    const Object anchor = newObject(layers.maailmaoliot, Shape{.size = {side, side}}, {600, 300});
    anchor->setAlpha(0);
    anchor->myName = "ankkuri";
    anchor->palasiksi = BreakMode::Never;
    anchor->lujuus = 100;
    anchor->density = 150;
    anchor->addBody(BodyType::Static, {.sensor = true});
    // Replaces an earlier anchor as the level's, without removing it.
    return level.ankkuri = anchor;
}

Object levelAnchor() { return level.ankkuri ? level.ankkuri : teeAnkkuri(); }

} // namespace ronkoland
