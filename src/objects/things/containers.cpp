/*
 * Builds barrels, sacks, boxes, presents and parcels. newContainer makes each one burnable, with
 * the same strength and its own density; the makers then change what differs and add the body
 * last, since its material takes the density from the object. Open barrels and sacks share the
 * hollow body that tub builds. Makers that choose by kind return an empty object for an unknown
 * one.
 */
#include "objects/things/containers.hpp"

#include "objects/building_kit.hpp"
#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr double kBounce = 0.15;
constexpr double kHeavy = 5;

// Multiplies the scale the picture already has. The outlines are not narrowed by it.
constexpr Vec2 kBarrelPictureScale{0.7, 1};
constexpr Outline kClosedBarrel{{-45, -87}, {45, -87}, {55, -5}, {45, 80}, {-45, 80}, {-60, -5}};
constexpr Outline kTubFloor{{-55, 50}, {55, 50}, {50, 70}, {-50, 70}};
// From the middle of a tub to the inside of its walls.
constexpr double kThinWallGap = 40;
// The outside of a wall is 50 units from the middle at the rim, so this gap makes it 25 thick
// there, where the thin one makes it 10.
constexpr double kThickWallGap = 25;

constexpr Outline kBox = Outline::box({-46, -26}, {46, 26});
// What a wooden box breaks into. While whole, it collides as the plain box above.
constexpr std::array kBoxPieces{
    Outline{{-46, -26}, {-26, -26}, {26, 6}, {26, 26}, {-46, 26}},
    Outline{{-26, -26}, {46, -26}, {46, -6}, {-16, -6}, {-26, -16}},
    Outline{{26, -26}, {46, -26}, {46, 26}, {32, 26}},
};

// This kind is a circle and has no row in the table below, so it must be told apart before the
// table is read.
constexpr int kGiftBall = 3;
constexpr double kGiftBallRadius = 70;
constexpr std::array kAngularGifts{
    Outline::box({-62, -42}, {62, 42}),
    Outline{{-5, -51}, {5, -51}, {66, 46}, {63, 51}, {-63, 51}, {-66, 46}},
};
constexpr std::array kParcels{Outline::box({-42, -42}, {42, 42}), Outline::box({-83, -41}, {83, 41})};

// The result has no body yet, so a maker can still change its settings before adding one.
Object newContainer(Name name, std::string picture, Vec2 position, double rotation, double scale, double density) {
    const Object container = newItem(name, std::move(picture), position, rotation, scale);
    container->palava = true;
    container->lujuus = 150;
    container->density = density;
    return container;
}

/// Two walls and a floor, open at the top.
std::vector<Fixture> tub(double gap, double unit, double density) {
    // Only the inner face moves with the gap; the outer face and the floor stay the same. The gap
    // must be under 50, or the wall has no thickness at the rim.
    const Outline leftWall{{-50, -70}, {-gap, -70}, {-gap, 60}, {-50, 60}, {-60, -5}};
    return {
        solid(leftWall, unit, {density, 0.3, kBounce}),
        solid(leftWall, mirrored(unit, -1), {density, 1, kBounce}),
        solid(kTubFloor, unit, {density, 1, kBounce}),
    };
}

} // namespace

Object teeTynnyri(int number, double x, double y, double rotation, double scale, bool thickWalls, bool closed,
                  bool heavy) {
    const double unit = level.z * scale;
    const Object barrel = newContainer("tynnyri", closed ? "kuvat/tynnyri2.png" : "kuvat/tynnyri1.png", {x, y},
                                       rotation, scale, heavy ? kHeavy : 2);
    layers.runkoGroup->insert(barrel);
    barrel->scaleBy(kBarrelPictureScale);
    barrel->nro = number;
    barrel->kilisee = true;
    if (closed) {
        // Darkens the picture only. The closed barrel's body is one solid outline, so nothing can
        // fall in.
        barrel->setTint(Color::grey(150));
        addLooseBody(barrel, solid(kClosedBarrel, unit, {barrel->density, 0.3, kBounce}));
    } else {
        addLooseBody(barrel, tub(thickWalls ? kThickWallGap : kThinWallGap, unit, barrel->density));
    }
    return barrel;
}

Object teeSakki(int kind, double x, double y, double rotation, double scale) {
    if (!hasKind("teeSakki", kind, 1, 2)) {
        return {};
    }
    const Object sack = newContainer("sakki", fmt::format("kuvat/sakki{}.png", kind), {x, y}, rotation, scale, 2);
    sack->scaleBy(kBarrelPictureScale);
    sack->nro = kind;
    // Always the thin walls, for the tied sack as well, so both kinds behave alike and differ only
    // in their picture.
    addLooseBody(sack, tub(kThinWallGap, level.z * scale, sack->density));
    return sack;
}

Object teeLaatikko(double x, double y, double rotation, double scale, bool heavy, bool metal) {
    const double unit = level.z * scale;
    const Object box = newContainer("laatikko", metal ? "kuvat/laatikko2.jpg" : "kuvat/laatikko.jpg", {x, y}, rotation,
                                    scale, heavy || metal ? kHeavy : 1);
    // A metal box has to undo the burning that newContainer turned on. It is given no pieces to
    // shatter into.
    if (metal) {
        box->setTint(Color::grey(200));
        box->kilisee = true;
        box->palava = false;
    } else {
        makeShreddable(box, kBoxPieces, unit);
    }
    addLooseBody(box, solid(kBox, unit, {box->density, 0.8, kBounce}));
    return box;
}

Object teeLahja(int kind, double densityFactor, double x, double y, double rotation, double scale, double r, double g,
                double b) {
    if (!hasKind("teeLahja", kind, 1, 3)) {
        return {};
    }
    const double unit = level.z * scale;
    // The factor scales a base density of 3, so 0.5 gives 1.5. The body's mass follows from it, as
    // the material below reads the result.
    const Object gift =
        newContainer("lahja", fmt::format("kuvat/lahja{}.png", kind), {x, y}, rotation, scale, 3 * densityFactor);
    gift->setTint({r, g, b});
    gift->nro = kind;
    gift->gravi = -0.1;
    const Material paper{gift->density, 0.6, kBounce};
    // Kinds 1 and 2 use rows 0 and 1 of the table.
    addLooseBody(gift, kind == kGiftBall ? Fixture{Circle{kGiftBallRadius * unit}, paper}
                                         : solid(kAngularGifts[kind - 1], unit, paper));
    return gift;
}

Object teePaketti(int kind, double x, double y, double rotation, double scale, std::optional<bool> light) {
    if (!hasKind("teePaketti", kind, 1, 2)) {
        return {};
    }
    // Leaving `light` out counts as true and gives a density of 0.7; only an explicit false gives
    // 1.
    const Object parcel = newContainer("paketti", fmt::format("kuvat/postipaketti{}.png", kind), {x, y}, rotation,
                                       scale, light.value_or(true) ? 0.7 : 1);
    parcel->nro = kind;
    parcel->gravi = 0.3;
    // Stores the argument itself rather than the resolved value, so that one left out can still be
    // told from true.
    parcel->state<Parcel>().kevyt = light;
    addLooseBody(parcel, solid(kParcels[kind - 1], level.z * scale, {parcel->density, 0.6, kBounce}));
    return parcel;
}

} // namespace ronkoland
