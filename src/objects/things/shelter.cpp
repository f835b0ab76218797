/*
 * Makes an invisible static sensor that sets `suojassa` on an object that enters it and clears it
 * when the object leaves.
 */
#include "objects/things/shelter.hpp"

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr int kShelter = 3;
constexpr Outline kZone = Outline::box({-100, -100}, {100, 100});
// Small beside the zone itself, which reaches 100 units each way. The zone's middle is therefore
// (x + 5, y + 5) at any scale.
constexpr Vec2 kCarrier{10, 10};

} // namespace

Object teeSensori(int kind, double x, double y, double rotation, double xScale, double yScale) {
    if (!hasKind("teeSensori", kind, kShelter, kShelter)) {
        return {};
    }
    const Vec2 unit = Vec2{xScale, yScale} * level.z;
    // Laid from its top left corner, as a rectangle is; it grows about its middle.
    const Object zone = newObject(layers.maailmaoliot, Shape{.size = kCarrier}, Vec2{x, y} + kCarrier / 2, unit);
    zone->setAlpha(0);
    zone->setRotation(rotation);
    zone->myName = "sensori";
    zone->sensori = true;
    zone->nro = kind;
    // One number for two scales, so their mean: 1 and 3 give 2.
    zone->skaala = (xScale + yScale) / 2;
    zone->palasiksi = BreakMode::Never;
    zone->maali = building.maaliksi;
    zone->density = 10;
    zone->lujuus = 100;
    zone->addBody(BodyType::Static, sensor(kZone, unit, zone->density));
    zone->setRule([](Object, const Contact& contact) { contact.other->suojassa = contact.began; });
    return zone;
}

} // namespace ronkoland
