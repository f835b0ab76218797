/*
 * Builds logs, a cauldron, a bone and bushes, each a prop with one body. Logs can be fixed, the
 * cauldron and the bone are loose, and a bush is held to its base by a pivot. The cauldron and the
 * bone are joined from several outlines, as neither shape is convex.
 */
#include "objects/things/camp.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

struct LogShape {
    double pictureScale;
    Outline outline;
};
// Row n - 1 is kind n. The first log's outline isn't centred: it runs from 5 units above its
// origin to 25 below.
constexpr std::array kLogs{
    LogShape{0.9, Outline::box({-270, -5}, {270, 25})},
    LogShape{1.8, {{-10, -20}, {260, -20}, {260, 20}, {0, 20}, {-20, 10}}},
};

// Left wall, right wall and floor. The hollow is 170 units wide at the rim and narrows to 100 at
// the floor.
constexpr std::array kCauldron{
    Outline{{-100, -53}, {-90, -53}, {-50, 20}, {-80, 20}, {-120, -10}, {-120, -40}},
    Outline{{80, -53}, {100, -53}, {120, -40}, {120, -10}, {80, 20}, {50, 20}},
    Outline{{-80, 20}, {80, 20}, {110, 57}, {-110, 57}},
};

// Two triangles whose tips meet at the origin, so the bone is thinnest in the middle and 30 units
// thick at its ends.
constexpr std::array kBone{Outline{{0, 0}, {40, -15}, {40, 15}}, Outline{{0, 0}, {-40, 15}, {-40, -15}}};

constexpr double kBushRadius = 20;
constexpr double kBushStem = 50;

} // namespace

Object teePolkky(int kind, double x, double y, double rotation, double scale, bool fixed, bool slick) {
    // An unknown kind gives an empty object, and the table is never read out of range.
    if (!hasKind("teePolkky", kind, 1, 2)) {
        return {};
    }
    const double unit = level.z * scale;
    const LogShape& shape = kLogs.at(kind - 1);
    const Object log = newProp(Image(fmt::format("kuvat/polkky{}.png", kind)), {x, y}, rotation,
                               shape.pictureScale * unit, {"polkky", Tyyppi::Polkky, scale, 10});
    Body& body = addLooseBody(log, solid(shape.outline, unit, {log->density, slick ? 0 : 0.5, 0.2}));
    if (fixed) {
        body.setType(BodyType::Static);
    }
    return log;
}

Object teePata(double x, double y, double rotation, double scale) {
    const double unit = level.z * scale;
    const Object pot =
        newProp(Image("kuvat/pata.png"), {x, y}, rotation, 0.9 * unit, {"pata", Tyyppi::Pata, scale, 10});
    addLooseBody(pot, solids(kCauldron, unit, {pot->density, 0.5, 0.3}));
    return pot;
}

Object teeLuu(double x, double y, double rotation, double scale) {
    const double unit = level.z * scale;
    const Object bone = newProp(Image("kuvat/luu.png"), {x, y}, rotation, unit, {"luu", Tyyppi::Esine, scale, 10});
    addLooseBody(bone, solids(kBone, unit, {bone->density, 0.5, 0.2}));
    return bone;
}

Object teePuska(int number, double x, double y, double rotation, double scale, Object base) {
    if (!hasKind("teePuska", number, 1, 3)) {
        return {};
    }
    const double unit = level.z * scale;
    const Object bush = newProp(Image(fmt::format("kuvat/puska{}.png", number)), {x, y}, rotation, unit,
                                {"puska", Tyyppi::None, scale, 1, 100});
    bush->addBody(BodyType::Dynamic, {Circle{kBushRadius * unit}, {bush->density, 0, 0.1}});
    // The stem has no body of its own; it is only the distance to this pivot. The pivot lies
    // straight below (x, y) whatever the rotation, and lets the bush sway 3 degrees either way.
    // The joint is kept on the bush.
    bush->jointti = pivot(base, bush, {x, y + kBushStem * unit}, -3, 3);
    return bush;
}

} // namespace ronkoland
