/*
 * Builds a strut, a hub block, a weight and a turning log, then welds the weight to the log's end
 * and sets it alight. Sizes scale with `level.z`, so `setUp` must have run.
 */
#include "chapters/set_pieces/flaming_pendulum.hpp"

#include "chapters/level_kit.hpp"
#include "chapters/set_pieces/decorative_beam.hpp"
#include "chapters/set_pieces/saw_rig.hpp"
#include "core/fire.hpp"

namespace ronkoland {

Object flamingPendulum(const FlamingPendulum& pendulum) {
    constexpr double kStrutHalfLength = 300; // A pillar's, at scale 1.
    constexpr double kArmReach = 260;        // A log's, from the end it turns about.
    constexpr double kArmScale = 1.45;
    constexpr Color kSoot{10, 10, 10};

    const Vec2 hub = pendulum.hub;
    // The strut is placed by its centre, half its length from the hub, so one end meets the hub
    // however it leans.
    const Vec2 strut = hub + Vec2{0, -kStrutHalfLength * level.z}.rotated(pendulum.strutTurn);
    asDecoration(teeKivipaasi(8, 3, strut.x, strut.y, pendulum.strutTurn, 1, 1, true), layers.taustaGroup);
    const Object block = rigHub(hub, 1.606, pendulum.hubTurn);

    // With z = 0.5 the weight starts 260 * 0.5 * 1.45 = 188.5 below the hub, where the log's end
    // lies.
    const Vec2 end = hub + Vec2{0, kArmReach * level.z * kArmScale};
    const Object weight = withType(BodyType::Dynamic, teeKivipaasi(5, 3, end.x, end.y, 0, 0.8, 1, true));
    const Object arm = spinning(pendulum.spin, teePolkky(2, hub.x, hub.y, 90, kArmScale, true));
    weld(arm, weight, end);
    // The log was built after the block and would otherwise cover it.
    block->toFront();

    tinted(kSoot, weight);
    teeTuli(weight, 0, 1, true);
    weight->setRule(onTuliCollision);
    weight->paloaika = kEndlessFire;
    return weight;
}

} // namespace ronkoland
