/*
 * Builds a boat as one static body from three pieces, because a hull with a hollow can't be a
 * single convex outline.
 */
#include "objects/things/boat.hpp"

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

// The floor, the right wall and the left wall. Y grows downward, so the walls rise 22 units above
// the floor's top at 0.
constexpr std::array kHull{
    Outline{{-90, 0}, {70, 0}, {50, 22}, {-80, 22}},
    Outline{{90, -22}, {100, -22}, {50, 22}, {40, 22}},
    Outline{{-100, -22}, {-90, -22}, {-70, 22}, {-80, 22}},
};

} // namespace

Object teePaatti(double x, double y, double rotation, double scale) {
    const double unit = level.z * scale;
    const Object boat = newObject(layers.runkoGroup, Image("kuvat/paatti.png"), {x, y}, unit);
    boat->setRotation(rotation);
    boat->myName = "paatti";
    boat->tyyppi = Tyyppi::Paatti;
    boat->maali = building.maaliksi;
    boat->palasiksi = BreakMode::LostInPlace;
    boat->lujuus = 50;
    boat->density = 200;
    boat->skaala = scale;
    boat->addBody(BodyType::Static, solids(kHull, unit, {boat->density, 1, 0}));
    return boat;
}

} // namespace ronkoland
