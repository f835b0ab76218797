/*
 * Builds a bridge as one body of three solid parts, static or loose. A breakable bridge reuses the
 * same three outlines as the pieces it shreds into.
 */
#include "objects/things/bridge.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr double kPictureScale = 2;
constexpr double kDensity = 20;
constexpr Outline kLeftArch{{-520, 115}, {-110, -30}, {-110, 5}, {-305, 140}, {-515, 138}};
constexpr Outline kDeck = Outline::box({-110, -30}, {110, 5});
constexpr Outline kRightArch{{110, -30}, {520, 115}, {515, 144}, {305, 140}, {110, 5}};
constexpr std::array kPieces{kLeftArch, kDeck, kRightArch};
constexpr Material kRough{kDensity, 0.5, 0.1};
constexpr Material kSlick{kDensity, 0, 0.1};

} // namespace

Object teeKiinaSilta(double x, double y, double rotation, double xScale, double yScale, bool breakable) {
    const Vec2 unit = Vec2{xScale, yScale} * level.z;
    const Vec2 pictureScale = unit * kPictureScale;
    // A prop takes a single scale, so it gets the horizontal one, and sx and sy below keep both.
    // Scales of 1.5 and 1 at level.z 1 give 3 and 2.
    const Object bridge = newProp(Image("kuvat/kiinasilta.png"), {x, y}, rotation, pictureScale,
                                  {"kiinasilta", Tyyppi::None, pictureScale.x, kDensity, 100});
    // newProp is given no layer, so the bridge is put among the terrain here.
    layers.runkoGroup->insert(bridge);
    bridge->sx = pictureScale.x;
    bridge->sy = pictureScale.y;
    bridge->addBody(breakable ? BodyType::Dynamic : BodyType::Static,
                    {solid(kLeftArch, unit, kRough), solid(kRightArch, unit, kSlick), solid(kDeck, unit, kSlick)});
    if (breakable) {
        makeShreddable(bridge, kPieces, unit);
    }
    return bridge;
}

} // namespace ronkoland
