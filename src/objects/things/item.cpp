/*
 * Gives new objects their common tags, taking the objective from `building` at the moment of the
 * call. Callers change the defaults afterwards and add the body last, since fixtures are often
 * built from the `density` set here.
 */
#include "objects/things/item.hpp"

namespace ronkoland {

Object newProp(Look look, Vec2 position, double rotation, Scale pictureScale, const PropTags& tags) {
    const Object prop = newObject(layers.maailmaoliot, std::move(look), position, pictureScale);
    prop->setRotation(rotation);
    prop->myName = tags.myName;
    prop->tyyppi = tags.tyyppi;
    prop->skaala = tags.skaala;
    prop->density = tags.density;
    prop->lujuus = tags.lujuus;
    prop->maali = building.maaliksi;
    prop->palasiksi = BreakMode::Never;
    return prop;
}

// Density and strength stay 0 until the caller sets them.
Object newItem(Name name, std::string picture, Vec2 position, double rotation, double scale, double pictureScale) {
    return newProp(Image(std::move(picture)), position, rotation, pictureScale * level.z * scale,
                   {name, Tyyppi::Esine, scale});
}

} // namespace ronkoland
