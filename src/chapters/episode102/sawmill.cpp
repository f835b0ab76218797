#include "chapters/episode102/levels.hpp"
#include "chapters/set_pieces/saw_rig.hpp"

namespace ronkoland::episode102 {

/// Two reindeer stand on gates high on the mill's walls, over belts that run to the saws in the middle. Each wall's
/// lever drops the far gate: leave them be, lift the reindeer off, and slip into the goal between the passes of the
/// great saw that sweeps it.
void level12() {
    level.taustakuva = "talvi1";
    setUp({.aika = 70, .aika2 = 60, .z = 0.6});

    // The mill's walls stand on the belts' outer ends, with a ledge for each hero high up, and the sawpit's floor
    // lies under the saws where the belts meet.
    teeKivipaasi(8, 3, 25, 470, 0, 1.5, 1, true);
    teeKivipaasi(8, 3, 1255, 470, 0, 1.5, 1, true);
    teeKivipaasi(8, 3, 110, 235, 90, 0.55, 1, true, true);
    teeKivipaasi(8, 3, 1170, 235, 90, 0.55, 1, true, true);
    teeKivipaasi(9, 3, 640, 800, 0, 0.8, 1, true);

    // The belts run in to the saws.
    teeLiukuhihna(60, 745, 0, 1, 1, BeltEnd::None, BeltEnd::Saw, 1.5);
    teeLiukuhihna(1220, 745, 0, 1, -1, BeltEnd::None, BeltEnd::Saw, 1.5);

    // The gates, and each wall's lever, which swings the gate across the mill down.
    const Object left = teePolkky(2, 50, 500, 0, 1.2, true);
    const Object right = teePolkky(2, 1230, 500, 180, 1.2, true);
    teeVipu(LeverAction::Turn, right, 70, 660, 0, 1.1, 110, 0, 1000);
    teeVipu(LeverAction::Turn, left, 1210, 660, 180, 1.1, 70, 0, 1000);

    // The great saw swings on its arm from above, through the goal.
    const Object arm = spinning(-120, teePolkky(2, 640, -60, 90, 1.7, true));
    mountSaw(arm, {0, 265}, 1.3);
    teeKivipaasi(6, 3, 640, -60, 90, 1.4, 1, true)->toFront();

    objectives(Objective::Deliver, [] {
        reindeer({170, 390}, 0, 1);
        reindeer({1110, 390}, 0, 1);
    });

    placeHeroes({100, 170}, {1180, 170});
    teeMaali(640, 290);
    setTarget(2, "ZZ");
}

} // namespace ronkoland::episode102
