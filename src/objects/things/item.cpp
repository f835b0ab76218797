#include "objects/things/item.hpp"

#include "core/state.hpp"

namespace ronkoland {

Object newItem(Name name, std::string picture, Vec2 position, double rotation, double scale, double pictureScale) {
    const Object item =
        newObject(layers.maailmaoliot, Image(std::move(picture)), position, pictureScale * level.z * scale);
    item->setRotation(rotation);
    item->myName = name;
    item->tyyppi = Tyyppi::Esine;
    item->maali = building.maaliksi;
    item->palasiksi = BreakMode::Never;
    item->skaala = scale;
    return item;
}

} // namespace ronkoland
