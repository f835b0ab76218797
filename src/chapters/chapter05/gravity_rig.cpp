/*
 * Hangs the stand from an anchor and pins the ball to it, so that moving the returned stand
 * carries the ball along; no joint ties the ghost cane to either.
 */
#include "chapters/chapter05/gravity_rig.hpp"

#include "chapters/level_kit.hpp"

namespace ronkoland::chapter05 {

Object gravityRig(Vec2 at, double rotation, const RigLayout& layout) {
    constexpr double kBallScale = 2.5;
    constexpr double kStandScale = 4;
    constexpr double kHoldApart = 20; // Two pivots side by side hold the ball rigidly.

    const Object stand = teeBambu(5, at.x, at.y, rotation, kStandScale, false);
    const Vec2 ballAt = at + layout.ball;
    const Object ball = teeGraviPallo(ballAt.x, ballAt.y, rotation, kBallScale, true);
    stand->toFront();
    // Offsets are added as given, never turned by `rotation`: a stand at (430, 400) with pivot
    // (-120, 0) swings about (310, 400).
    pivot(stand, teeAnkkuri(), at + layout.pivot);
    pivot(stand, ball, ballAt - Vec2{kHoldApart, 0});
    pivot(stand, ball, ballAt + Vec2{kHoldApart, 0});

    const Vec2 ghostAt = at + layout.ghost;
    const Object ghost = teeBambu(4, ghostAt.x, ghostAt.y, 90, layout.ghostScale, false);
    ghost->tyyppi = Tyyppi::Gravituki;
    // As a sensor the cane pushes nothing, so the stand and ball can swing through it.
    withType(BodyType::Static, ghost)->body().setSensor(true);
    ghost->setTint(Color::grey(120));
    ghost->setAlpha(0.8);
    stand->toFront();
    ghost->toBack();
    return stand;
}

} // namespace ronkoland::chapter05
