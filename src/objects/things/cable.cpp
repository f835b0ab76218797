/*
 * Builds a chain or a rope as a row of small bodies, each pivoted to the one before it at the
 * midpoint between them. The first link holds the record of the whole cable, and either hangs from
 * an object or is static.
 */
#include "objects/things/cable.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr int kChain = 1;
constexpr double kSpacing = 28;
// Degrees that a joint can bend either way. The load's pivot is given no such limit.
constexpr double kBend = 40;
// A link is 24 units long, which leaves a gap of 4 to the next at the spacing of 28.
constexpr Outline kLink = Outline::box({-7, -12}, {7, 12});
constexpr Material kMaterial{50, 0, 0.1};

/// A chain's odd links are seen from the side.
bool isEdgeOn(int kind, int number) { return kind == kChain && number % 2 == 1; }

Object newLink(int kind, int number, Vec2 position, double direction, double scale) {
    const double unit = level.z * scale;
    const Object link =
        newProp(Image(fmt::format("kuvat/piuha_{}_{}.png", kind, isEdgeOn(kind, number) ? 2 : 1)), position, direction,
                unit, {number == 1 ? Name("piuhaalku") : Name("piuha"), Tyyppi::None, scale, kMaterial.density, 100});
    link->nro = kind;
    Body& body = addLooseBody(link, solid(kLink, unit, kMaterial));
    body.setAngularDamping(5000);
    body.setLinearDamping(0.7);
    return link;
}

} // namespace

Object teePiuha(int kind, int links, double x, double y, double direction, double scale, Object from, Object load) {
    if (!hasKind("teePiuha", kind, 1, 2) || links < 1) {
        return {};
    }
    const Vec2 spacing = Vec2{0, kSpacing * level.z * scale}.rotated(direction);
    const Object first = newLink(kind, 1, Vec2{x, y} + spacing, direction, scale);
    first->state<Cable>() = {links, from, load};
    if (from) {
        pivot(from, first, first->position() - spacing / 2, -kBend, kBend);
    } else {
        first->body().setType(BodyType::Static);
    }

    Object last = first;
    for (int number = 2; number <= links; ++number) {
        const Object link = newLink(kind, number, last->position() + spacing, direction, scale);
        pivot(last, link, link->position() - spacing / 2, -kBend, kBend);
        // Keeps a chain's edge-on links over both neighbours: link 3 is made after link 2 and
        // covers it, then is raised over link 4 when that is added.
        if (!isEdgeOn(kind, number)) {
            last->toFront();
        }
        last = link;
    }
    // With a single link the loop doesn't run, and the load hangs from the first link.
    pivot(last, load, last->position() + spacing / 2);
    return first;
}

} // namespace ronkoland
