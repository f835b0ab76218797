/*
 * Builds two weapons, each from several bodies held together by joints: the cannon's wheels pivot
 * at their axles, and the club's head is welded to its handle. Outlines and offsets are written at
 * unit size and multiplied by `level.z` times the scale. The main body has to exist first, because
 * the other parts are placed from its position and rotation.
 */
#include "objects/things/weapons.hpp"

#include "core/shredding.hpp"
#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr Material kCannonMaterial{10, 0.8, 0.2};
// Box2D polygons are convex, so the bent profile takes two outlines; a single one would fill the
// hollow between them.
constexpr std::array kCannon{
    Outline{{-110, -57}, {80, -30}, {110, -10}, {110, 0}, {0, -10}, {-110, -25}},
    Outline{{-10, -20}, {90, 0}, {110, 40}, {-10, 40}},
};
constexpr double kWheelRadius = 20;

constexpr Material kClubMaterial{1, 1, 0.3};
constexpr std::array kClubHandle{Outline::box({-5, -50}, {5, 120}), Outline::box({-40, -50}, {40, -35})};
constexpr double kClubHeadReach = 83;
/// Times the scale argument alone: the head is as dangerous in a small-scale level.
constexpr double kClubHeadRadius = 18;

Object newWheel(Object cannon, Vec2 offset) {
    const double unit = level.z * cannon->skaala;
    // The offset is scaled and mirrored before it is turned, so the axle follows the cannon
    // however it stands. Unmirrored and unturned at a unit of 0.5, {100, 40} lies 50 to the right
    // and 20 below.
    const Vec2 axle = cannon->position() + (offset * mirrored(unit, cannon->flip)).rotated(cannon->rotation());
    const Object wheel = newProp(Image("kuvat/pyora.png"), axle, 0, unit,
                                 {"tykinpyora", Tyyppi::Esine, cannon->skaala, kCannonMaterial.density});
    addLooseBody(wheel, {Circle{kWheelRadius * unit}, kCannonMaterial});
    wheel->jointti = pivot(wheel, cannon, axle);
    return wheel;
}

/// The handle's picture shows the head.
Object newClubHead(Vec2 position, double scale) {
    const Object head = newProp(Shape{.size = Vec2{40, 40} * scale}, position, 0, 1,
                                {"sirkkeli", Tyyppi::Esine, scale, kClubMaterial.density});
    head->setAlpha(0);
    head->kilisee = true;
    head->pistosaani = Sound::Clink;
    addLooseBody(head, {Circle{kClubHeadRadius * scale}, kClubMaterial});
    head->setRule(onSirkkeliCollision);
    return head;
}

} // namespace

Object teeTykki(double x, double y, double rotation, double scale, int flip) {
    const Vec2 unit = mirrored(level.z * scale, flip);
    const Object cannon = newProp(Image("kuvat/tykki.png"), {x, y}, rotation, unit,
                                  {"tykki", Tyyppi::Esine, scale, kCannonMaterial.density});
    // Set before the wheels are made, since newWheel reads it to choose their side.
    cannon->flip = flip;
    addLooseBody(cannon, solids(kCannon, unit, kCannonMaterial));
    cannon->state<Cannon>() = {newWheel(cannon, {-10, 40}), newWheel(cannon, {100, 40})};
    return cannon;
}

Object teeNuija(double x, double y, double rotation, double scale) {
    const double unit = level.z * scale;
    const Vec2 reach{0, kClubHeadReach * unit};
    const Object handle = newProp(Image("kuvat/aseet-nuija.png"), Vec2{x, y} + reach, rotation, 1.3 * unit,
                                  {"nuija", Tyyppi::Esine, scale, kClubMaterial.density});
    addLooseBody(handle, solids(kClubHandle, unit, kClubMaterial));
    // Undoes the shift given to the handle: at rotation 0 the head's centre is exactly (x, y).
    const Object head = newClubHead(handle->position() - reach.rotated(rotation), scale);
    weld(handle, head, head->position());
    return handle;
}

} // namespace ronkoland
