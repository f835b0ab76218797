/*
 * Puts a wreck together from a hull, a bowsprit and an aft mast that are static, and a foremast
 * that may move. Both masts come from newMast and differ in their lower yard. Part offsets are
 * scaled from the centre but not turned with `rotation`, so another rotation needs other offsets.
 */
#include "objects/things/wreck.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr double kPictureScale = 2;
constexpr int kFreeMastLevel = 14;

constexpr Outline kHull{{-200, -40}, {400, -20}, {400, 80}, {-150, 80}};
constexpr Outline kBowsprit{{-200, -40}, {-370, -80}, {-370, -100}, {-200, -65}};
constexpr Outline kPole{{0, -250}, {20, -250}, {15, 250}, {-5, 250}};
constexpr Outline kUpperYard{{-130, -60}, {140, -90}, {140, -75}, {-130, -45}};
constexpr Outline kForeYard{{-110, 115}, {180, 65}, {180, 80}, {-110, 130}};
constexpr Outline kAftYard{{-170, 115}, {180, 65}, {180, 80}, {-160, 125}};

constexpr Vec2 kForemastOffset{-220, 200};
constexpr Vec2 kAftMastOffset{-200, -300};
constexpr Vec2 kPivotOffset{-50, 190};
constexpr Vec2 kFallenMastPosition{1080, 362};
constexpr double kFallenMastRotation = -196;

constexpr Material timber(double density) { return {density, 0.5, 0.1}; }

Object newMast(Vec2 position, double rotation, double scale, const Outline& lowerYard) {
    const double unit = level.z * scale;
    const Object mast = newProp(Image("kuvat/hylkymasto.png"), position, rotation, kPictureScale * unit,
                                {"hylkymasto", Tyyppi::None, scale, 120, 100});
    // The lower yard is four times as dense as the rest, which draws the centre of mass of a
    // moving mast towards it. On a static mast the densities have no effect.
    mast->addBody(BodyType::Static, {solid(kPole, unit, timber(60)), solid(kUpperYard, unit, timber(60)),
                                     solid(lowerYard, unit, timber(240))});
    return mast;
}

} // namespace

Object teeHylky(double x, double y, double rotation, double scale, bool mastDown) {
    const double unit = level.z * scale;
    const Vec2 centre{x, y};
    // The fallen mast's place is in level coordinates: x, y and rotation don't move it, and the
    // scale changes just its size.
    const Object foremast = mastDown ? newMast(kFallenMastPosition, kFallenMastRotation, scale, kForeYard)
                                     : newMast(centre + kForemastOffset * unit, rotation - 45, scale, kForeYard);
    // newMast makes static bodies, so the standing foremast has to be released here. The aft mast
    // stays static.
    if (!mastDown) {
        foremast->body().setType(BodyType::Dynamic);
    }
    newMast(centre + kAftMastOffset * unit, rotation + 40, scale, kAftYard);

    // The hull's picture shows the bowsprit.
    const Object bowsprit =
        newProp(Shape{.size = {10, 10}}, centre, rotation, 1, {"puksprooti", Tyyppi::None, scale, 10, 100});
    bowsprit->setAlpha(0);
    bowsprit->addBody(BodyType::Static, solid(kBowsprit, unit, timber(20)));
    // Without the pivot a standing foremast is free to fall. With `mastDown` both bodies are
    // static, so the pivot moves nothing. At a unit of 0.5 it sits 25 left of the centre and 95
    // below it.
    if (game.mlevel != kFreeMastLevel) {
        pivot(bowsprit, foremast, centre + kPivotOffset * unit);
    }

    const Object hull = newProp(Image("kuvat/hylkyrunko.png"), centre, rotation, kPictureScale * unit,
                                {"hylkyrunko", Tyyppi::None, scale, 20, 100});
    hull->addBody(BodyType::Static, solid(kHull, unit, timber(hull->density)));
    return bowsprit;
}

} // namespace ronkoland
