/*
 * Builds a panda as one loose body of two fixtures, with the picture, outlines and shred pieces
 * all sized by the same `unit`.
 */
#include "objects/creatures/panda.hpp"

#include "objects/creatures/mammal.hpp"

namespace ronkoland {
namespace {

constexpr double kRadius = 35;
// The lower corners lie about 43 from the centre, beyond the ball's radius of 35, so they check
// its rolling.
constexpr Outline kFeet = Outline::box({-28, 20}, {28, 33});
constexpr std::array kPieces{Outline::box({-25, -30}, {25, -10}), Outline::box({-30, 0}, {0, 30}),
                             Outline::box({0, 0}, {30, 30})};

} // namespace

Object teePanda(double x, double y, double rotation, double scale) {
    const double unit = level.z * scale;
    const Object panda = newObject(layers.maailmaoliot, Image("kuvat/panda.png"), {x, y}, 0.4 * unit);
    panda->setRotation(rotation);
    makeMammal(panda, "panda", Sound::Panda, scale);
    // Set before the fixtures, which read it.
    panda->density = 4;
    panda->gravi = 0.2;
    makeShreddable(panda, kPieces, unit);
    const Fixture ball{Circle{kRadius * unit}, {panda->density, 0.6, 0.3}};
    addLooseBody(panda, std::vector{ball, solid(kFeet, unit, {panda->density, 0.7, 0.3})});
    return panda;
}

} // namespace ronkoland
