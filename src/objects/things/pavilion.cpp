/*
 * Builds static pavilion parts, either singly or as a stack of a roof over storeys. teePaviljonki
 * sends kinds 12 and 13 to newStack, which makes its tiers with newPart from the top down, and
 * lengthenPillars bridges the gap between neighbours with a picture that has no body. A stack is
 * represented by its bottom storey, whose `nro` is changed to the stack's kind, while the upper
 * tiers keep their own.
 */
#include "objects/things/pavilion.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

// The first three values, less 1, index kParts. The two stacks have no entry there and must not
// reach newPart.
enum Kind { Roof = 1, Storey = 2, SidePiece = 3, LowStack = 12, HighStack = 13 };

constexpr int kDimTint = 2;
constexpr Material kMaterial{20, 1, 0.1};
constexpr std::array kRoof{Outline{{0, -200}, {240, -90}, {150, 0}, {-150, 0}, {-240, -90}}};
constexpr std::array kStorey{
    Outline{{0, 0}, {0, -60}, {120, -145}, {240, -90}, {150, 0}},
    Outline{{0, -60}, {0, 0}, {-150, 0}, {-240, -90}, {-120, -145}},
};
constexpr std::array kSidePiece{
    Outline{{-80, -140}, {65, -65}, {-10, -10}, {-80, -10}},
    Outline::box({-35, -10}, {-15, 185}),
};
constexpr std::array<Outlines, 3> kParts{kRoof, kStorey, kSidePiece};

constexpr double kPillarLength = 185;
constexpr double kPillarPictureHeight = 100;
/// A height above a storey's origin at which its roof hides the feet of the pillars above.
constexpr double kBehindRoof = 90;

Object newPart(int kind, Vec2 position, double rotation, double scale, int tint, int flip) {
    // A side piece is drawn with its wing to the right.
    const Vec2 unit = mirrored(level.z * scale, kind == SidePiece && flip == 1 ? -1 : 1);
    const Name name = kind == Storey ? Name("paviljonkikerrokset") : Name("paviljonki");
    const Object part = newProp(Image(fmt::format("kuvat/kiinatemppeli{}.png", kind)), position, rotation, unit,
                                {name, Tyyppi::Paviljonki, scale, kMaterial.density});
    layers.runkoGroup->insert(part);
    part->nro = kind;
    part->flip = flip;
    part->state<Pavilion>().tintti = tint;
    if (tint == kDimTint) {
        part->setTint(Color::grey(160));
    }
    part->addBody(BodyType::Static, solids(kParts.at(kind - 1), unit, kMaterial));
    return part;
}

/// Most tiers are spaced without regard to `z`, so in a small-scale level one would float over the next.
void lengthenPillars(Object tier, Object below) {
    // Worked in the upper tier's own units, since the picture is its child. For the top of a high
    // stack at scale 1 and a `level.z` of 0.5, the tiers are 152 apart: less 90 * 0.4 that is 116,
    // or about 387 units of 0.3, so some 202 are missing. At a `level.z` of 1 the result is
    // negative and nothing is added.
    const double gap = distance(tier->position(), below->position()) - kBehindRoof * below->scale().y;
    const double missing = gap / tier->scale().y - kPillarLength;
    if (missing > 0) {
        newImage(tier, "kuvat/kiinatemppeli-pillars.png", {0, kPillarLength + missing / 2},
                 {1, missing / kPillarPictureHeight})
            ->setTint(tier->tint());
    }
}

Object newStack(int kind, Vec2 base, double rotation, double scale, int tint) {
    const auto newTier = [&](int part, double height, double size) {
        return newPart(part, base + Vec2{0, -height * scale}.rotated(rotation), rotation, size * scale, tint, 1);
    };
    Object above;
    // Upper tiers come first so that each storey made later is drawn over the pillar feet of the
    // tier above it.
    if (kind == HighStack) {
        const Object roof = newTier(Roof, 342, 0.6);
        above = newTier(Storey, 190, 0.8);
        lengthenPillars(roof, above);
    } else {
        // An upright low stack is the one case spaced by `level.z`: 130 at 0.5, before `scale`.
        above = newTier(Roof, rotation == 0 ? 260 * level.z : 190, 0.8);
    }
    const Object bottom = newTier(Storey, 0, 1);
    lengthenPillars(above, bottom);
    bottom->nro = kind;
    return bottom;
}

} // namespace

Object teePaviljonki(int kind, double x, double y, double rotation, double scale, int tint, int flip) {
    if (kind == LowStack || kind == HighStack) {
        return rotation == 0 || rotation == -90 ? newStack(kind, {x, y}, rotation, scale, tint) : Object();
    }
    return hasKind("teePaviljonki", kind, Roof, SidePiece) ? newPart(kind, {x, y}, rotation, scale, tint, flip)
                                                           : Object();
}

} // namespace ronkoland
