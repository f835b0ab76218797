#include "chapters/chapter05/gravity_rig.hpp"
#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// Seen upright: a fish lies in a closed stone vault with a slot in its floor at the far end, too narrow for the
/// trunk, and three sticks of dynamite lie on a shelf over the zebra's nook. Swing the rig so that the world leans
/// towards the slot, and the fish slides along, drops out and slides on to the goal; lean it the other way and the
/// sticks slide off onto the zebra.
void level9() {
    setUp({.aika = 90, .aika2 = 60, .z = 0.6, .turned = true});
    teeReunat(true, true, true, true);

    teeMaata(1, 1, 1330, 400, -90, 2.6, 0);
    teeMaata(1, 1, 1110, 850, 0, 2, 0);
    // The vault.
    teeKivipaasi(9, 1, 1060, 520, -90, 0.75, 1, true);
    teeKivipaasi(9, 1, 940, 490, -90, 0.92, 1, true);
    teeKivipaasi(4, 1, 1010, 660, -90, 0.83, 1, true);
    teeKivipaasi(4, 1, 1010, 320, -90, 0.83, 1, true);
    teeKivipaasi(8, 1, 1150, 620, -90, 0.47, 1, true);
    teeKivipaasi(8, 1, 1150, 420, -90, 0.47, 1, true);
    // The shelf with its lip and its post, and the nook below it.
    teeKivipaasi(8, 1, 822, 400, -90, 0.6, 1, true);
    teeKivipaasi(9, 1, 700, 520, -90, 0.86, 1, true);
    teeKivipaasi(4, 1, 665, 380, -90, 0.45, 1, true);
    teeKivipaasi(9, 1, 930, 725, -90, 0.43, 1, true);
    teeTaustaSeitti(1, 90, 90, -90, 1.2);

    gravityRig({330, 400}, -90, {.ball = {77, 1}, .pivot = {-100, 0}, .ghost = {-266, -2}, .ghostScale = 5});
    for (const double y : {630, 590, 550}) {
        teeDynamiitti(685, y, 0, 1);
    }
    for (const double x : {693, 682}) {
        tinted({170, 100, 50}, retagged(Tyyppi::EiOtetta, teeKivipaasi(8, 1, x, 450, 0, 0.35, 1, false, true)));
    }

    objectives(Objective::Deliver, [] {
        const Object fish = teeKala(1, 1005, 540, -110, 0.9, true);
        fish->myName = "fisu";
        fish->state<Fish>().kalatyyppi = 0;
        layers.maailmaoliot->insert(fish);
    });
    objectives(Objective::Protect, [] { teeSeepra(900, 730, -90, 1); });

    placeHeroes({450, 150}, {450, 250});
    teeMaali(1190, 100);
    setTarget(1, "f>M");
}

} // namespace ronkoland::chapter05
