/*
 * Builds static walls beyond the edges of the screen, one for each side asked for.
 */
#include "objects/things/border.hpp"

#include <utility>

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

// Each rectangle is a top left corner and a size, not scaled by the level. This one covers y from
// -42 to -14.
constexpr Rect kTop{{-42, -42}, {1400, 28}};
constexpr Rect kBottom{{-42, 805}, {1400, 28}};
constexpr Rect kLeft{{-70, -70}, {28, 910}};
constexpr Rect kRight{{1337, -70}, {28, 910}};

Object newWall(Rect area, int number) {
    const Object wall = newObject(layers.runkoGroup, Shape{.size = area.size}, area.centre());
    wall->setTint(kBlack); // A sliver of the left wall shows beside the black frame on a wide screen.
    wall->myName = "reunus";
    wall->tyyppi = Tyyppi::Reunus;
    wall->nro = number;
    wall->palasiksi = BreakMode::LostInPlace;
    wall->lujuus = 50;
    wall->density = 0.5;
    wall->addBody(BodyType::Static, {.material = {wall->density, 0, 0.5}});
    return wall;
}

} // namespace

Object teeReunat(bool top, bool right, bool bottom, bool left) {
    Object last;
    int made = 0;
    // Walls are made in this order, not that of the parameters, and only those made are counted.
    // Right and bottom alone give the bottom number 1 and the right 2. With no side wanted, the
    // result is an empty object.
    for (const auto& [wanted, area] : {std::pair{top, kTop}, {bottom, kBottom}, {left, kLeft}, {right, kRight}}) {
        if (wanted) {
            last = newWall(area, ++made);
        }
    }
    return last;
}

} // namespace ronkoland
