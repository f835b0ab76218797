/*
 * Builds five kinds of bamboo from two tables, canes with one fixture and supports with three. The
 * kind picks the table and the row, and the chosen helper gives an object with a loose body. What
 * depends on the kind or on `fixed` comes afterwards: the change to a static body and the way it
 * breaks.
 */
#include "objects/things/bamboo.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

// The order matters: kinds below Stand index `kCanes` from Short and the rest index `kSupports`
// from Stand, so 2 is the second cane and 5 the second support.
enum Kind { Short = 1, Medium = 2, Long = 3, Stand = 4, HeavyStand = 5 };

constexpr double kFriction = 0.7;

struct Cane {
    const char* picture;
    Vec2 pictureScale;
    Outline outline;
};
constexpr std::array kCanes{
    Cane{"kuvat/bambu-lyhyt.png", {0.3, 0.4}, Outline::box({-6, -25}, {6, 25})},
    Cane{"kuvat/bambu-keski.png", {0.5, 0.6}, Outline::box({-6, -65}, {6, 65})},
    Cane{"kuvat/bambu-pitka.png", {0.3, 0.3}, Outline::box({-5, -110}, {5, 110})},
};
// The medium cane's outline cut in half at 0; the other canes have other lengths, so these fit it
// alone.
constexpr std::array kCanePieces{Outline::box({-6, -65}, {6, 0}), Outline::box({-6, 0}, {6, 65})};

struct Support {
    const char* picture;
    double density;
    Outline top;
    Outline foot;
};
constexpr std::array kSupports{
    Support{
        "kuvat/bambutuki.png", 1.5, {{-10, -60}, {10, -60}, {5, -20}, {-5, -20}}, Outline::box({-23, 30}, {23, 55})},
    Support{"kuvat/bambutuki2.png",
            10,
            {{-10, -50}, {10, -50}, {5, -20}, {-5, -20}},
            {{-20, 15}, {20, 15}, {23, 50}, {-23, 50}}},
};
// Shared by both supports: its upper edge, 10 wide at -20, matches the lower edge of either top.
constexpr Outline kSupportMiddle{{-5, -20}, {5, -20}, {13, 30}, {-13, 30}};
constexpr std::array kSupportPieces{
    Outline{{-23, 30}, {-15, 5}, {15, 5}, {23, 30}, {23, 55}, {-23, 55}},
    Outline{{-10, -60}, {10, -60}, {5, -10}, {-5, -10}},
};

Object newCane(const Cane& shape, Vec2 position, double rotation, double scale, bool slick) {
    const double unit = level.z * scale;
    const Object cane = newProp(Image(shape.picture), position, rotation, shape.pictureScale * unit,
                                {"bambu", Tyyppi::Esine, scale, 1.5, 100});
    // A slick cane has no friction, and the tint tells it apart; supports take no such switch.
    addLooseBody(cane, solid(shape.outline, unit, {cane->density, slick ? 0 : kFriction, 0}));
    if (slick) {
        cane->setTint({255, 0, 100});
    }
    return cane;
}

Object newSupport(const Support& shape, Vec2 position, double rotation, double scale) {
    const double unit = level.z * scale;
    const Object support = newProp(Image(shape.picture), position, rotation, 0.8 * unit,
                                   {"bambutuki", Tyyppi::Esine, scale, shape.density, 100});
    const Material springy{shape.density, kFriction, 0.1};
    addLooseBody(support, std::vector{solid(shape.top, unit, {shape.density, kFriction, 0}),
                                      solid(kSupportMiddle, unit, springy), solid(shape.foot, unit, springy)});
    return support;
}

} // namespace

Object teeBambu(int kind, double x, double y, double rotation, double scale, bool fixed, bool /*unused*/, bool slick) {
    if (!hasKind("teeBambu", kind, Short, HeavyStand)) {
        return {};
    }
    const Object bamboo = kind < Stand ? newCane(kCanes.at(kind - Short), {x, y}, rotation, scale, slick)
                                       : newSupport(kSupports.at(kind - Stand), {x, y}, rotation, scale);
    bamboo->gravi = 0.2;
    bamboo->palava = true;
    if (fixed) {
        bamboo->tyyppi = Tyyppi::Bambu;
        // The helper made the body loose, so fixing it means changing its type afterwards.
        bamboo->body().setType(BodyType::Static);
    }

    const double unit = level.z * scale;
    // A fixed medium cane falls through to the last branch, along with the short and long canes
    // and the heavy stand.
    if (kind == Medium && !fixed) {
        makeShreddable(bamboo, kCanePieces, unit);
    } else if (kind == Stand) {
        makeShreddable(bamboo, kSupportPieces, unit);
        bamboo->sx = bamboo->sy = unit;
    } else {
        bamboo->palasiksi = BreakMode::LostInPlace;
    }
    return bamboo;
}

} // namespace ronkoland
