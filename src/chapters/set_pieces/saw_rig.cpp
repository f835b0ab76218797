/*
 * Builds turning logs with saws welded near their ends. freeSawRig makes the hub block and the
 * log, has mountSaw weld two saws on, and only then pivots the log on the block.
 */
#include "chapters/set_pieces/saw_rig.hpp"

#include "chapters/level_kit.hpp"

namespace ronkoland {

Object spinning(double spin, Object log) {
    withType(BodyType::Kinematic, log)->body().setSpin(spin);
    return log;
}

Object mountSaw(Object beam, Vec2 offset, double scale) {
    const Vec2 position = beam->position() + offset;
    const Object saw = withType(BodyType::Dynamic, teeSirkkeli(position.x, position.y, scale, 0));
    weld(beam, saw, position);
    beam->toFront();
    return saw;
}

Object rigHub(Vec2 position, double scale, double rotation) {
    return teeKivipaasi(5, 3, position.x, position.y, rotation, scale, 1, true);
}

Object freeSawRig(Vec2 hub, double logScale, std::array<double, 2> reach) {
    constexpr double kLogRise = 10;
    constexpr double kLogAngle = 5;
    const Object block = rigHub(hub);
    const Vec2 centre = hub - Vec2{0, kLogRise};
    const Object log = withType(BodyType::Dynamic, teePolkky(1, centre.x, centre.y, kLogAngle, logScale, true));
    // With reach {80, 90}, one saw sits 80 units back and the other 90 forward along the log's 5
    // degree tilt.
    const Vec2 along = Vec2{1, 0}.rotated(kLogAngle);
    mountSaw(log, along * -reach[0], 1);
    mountSaw(log, along * reach[1], 1);
    pivot(block, log, hub);
    // Each mountSaw lifts the log to the front, so the block must be raised after both.
    block->toFront();
    return log;
}

void spinLever(Object log, Vec2 position, double angle, double degrees, double scale) {
    teeVipu(LeverAction::Turn, log, position.x, position.y, angle, scale, degrees, 0, 0, 0, 0, true);
}

} // namespace ronkoland
