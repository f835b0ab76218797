/*
 * Builds a trapdoor from a static hinge, a loose board and, for kind 1, an unseen handle welded to
 * the board. These parts share the origin (x, y), so their outlines are measured from the hinge,
 * and the pivot and the weld both go there. The pivot's limits decide how far the board swings. An
 * optional lock is a separate block, pinned to an anchor of its own and not joined to the hatch.
 */
#include "objects/things/hatch.hpp"

#include <algorithm>

#include "objects/things/anchor.hpp"
#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr double kPictureScale = 2;
constexpr int kKindWithHandle = 1;

/// A hatch that reaches to the left is not quite the mirror image of one that reaches to the right.
struct Shapes {
    std::array<Outline, 2> hinge;
    Outline board;
    Outline handle;
};

constexpr Outline kHingePlate = Outline::box({-50, 0}, {50, 25});
constexpr Shapes kRightward{
    {kHingePlate, Outline{{300, -20}, {360, -12}, {390, 25}, {300, 25}}},
    {{-10, -20}, {290, -20}, {290, 20}, {0, 20}, {-20, 10}},
    Outline::box({150, -50}, {270, -10}),
};
constexpr Shapes kLeftward{
    {kHingePlate, Outline{{-360, -30}, {-300, -12}, {-270, 30}, {-360, 30}}},
    {{10, -20}, {20, -10}, {0, 20}, {-290, 20}, {-290, -20}},
    Outline::box({-270, -50}, {-150, -10}),
};
constexpr Outline kLock = Outline::box({-25, -25}, {25, 25});

Material materialOf(Object part) { return {part->density, 0.7, 0.1}; }

void addLock(Vec2 position, double rotation, double scale, bool fixed) {
    const double unit = level.z * scale;
    const Object lock =
        newProp(Image("kuvat/lukko.png"), position, rotation, 0.7 * unit, {"lukko", Tyyppi::Lukko, scale, 1500, 10});
    lock->palasiksi = BreakMode::CutLoose;
    lock->addBody(fixed ? BodyType::Static : BodyType::Dynamic, {scaled(kLock, unit), materialOf(lock), fixed});
    // The limits of 0 and 1 leave the lock almost no room to turn.
    lock->jointti = pivot(teeAnkkuri(), lock, position, 0, 1);
}

} // namespace

Object teeLuukku(int kind, double x, double y, double rotation, double scale, int flip, bool open, bool lock,
                 double lockRotation, bool lockFixed, bool /*unused*/, bool light, double lockDx, double lockDy) {
    if (!hasKind("teeLuukku", kind, 1, 2)) {
        return {};
    }
    // Any `flip` other than 1 reaches to the left.
    const int side = flip == 1 ? 1 : -1;
    const Shapes& shapes = side == 1 ? kRightward : kLeftward;
    const double unit = level.z * scale;
    const auto newPart = [&](Look look, Name name, Tyyppi tyyppi, double density) {
        const Object part = newProp(std::move(look), {x, y}, rotation, mirrored(kPictureScale * unit, side),
                                    {name, tyyppi, scale, density, 100});
        part->nro = kind;
        part->flip = side;
        return part;
    };

    const Object hinge = newPart(Image("kuvat/luukkusarana.png"), "luukkusarana", Tyyppi::Sarana, 3);
    hinge->addBody(BodyType::Static, solids(shapes.hinge, unit, materialOf(hinge)))
        .setSleepingAllowed(building.nukkuminen);
    const Object board =
        newPart(Image(fmt::format("kuvat/luukku{}.png", kind)), "luukku", Tyyppi::Luukku, light ? 2.5 : 5);
    addLooseBody(board, solid(shapes.board, unit, materialOf(board)));

    Object handle;
    if (kind == kKindWithHandle) {
        handle = newPart(Shape{.size = {10, 10}}, "luukkukahva", Tyyppi::Esine, 3);
        handle->setAlpha(0);
        handle->addBody(BodyType::Dynamic, solid(shapes.handle, unit, materialOf(handle)));
        weld(board, handle, {x, y});
    }

    // The board opens against its side, and the limits must be given in rising order: kind 1 to
    // the right has -140 and so -140 to 0, to the left 140 and so 0 to 140.
    const double openAngle = -side * (kind == kKindWithHandle ? 140 : 50);
    pivot(hinge, board, {x, y}, std::min(openAngle, 0.0), std::max(openAngle, 0.0));
    if (open) {
        board->setRotation(openAngle);
        // The handle is a body of its own, so it must be turned along with the board to keep the
        // weld's angle.
        if (handle) {
            handle->setRotation(openAngle);
        }
    }
    hinge->toFront();
    if (lock) {
        // The offset is added as it is: neither `scale` nor `rotation` changes it.
        addLock({x + lockDx, y + lockDy}, rotation + 90 * side + lockRotation, scale, lockFixed);
    }
    return board;
}

} // namespace ronkoland
