#include "chapters/chapter05/gravity_rig.hpp"
#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// Seen upright: the witch doctor's two gold coins lie in his stone strongroom in front of two sticks of dynamite, and
/// its heavy door hangs shut down to the sill and opens only outwards. Swing the rig so that the world leans towards
/// the door: the door swings open and the coins roll out onto the tray below, while the rough sticks stay put. Lean it
/// too hard, and the sticks slide down into the doorway after them, and the calf's loose hut topples over.
void level10() {
    setUp({.aika = 90, .aika2 = 60, .z = 0.6, .turned = true});
    teeReunat(true, true, true, true);

    teeMaata(1, 1, 1325, 230, -90, 2.2, 0);
    teeMaata(2, 1, 1330, 600, -90, 2.2, 1);
    // The strongroom: its floor, its roof, its back wall, and the heavy door that hangs from the roof's end down to
    // its sill, and opens only outwards.
    teeKivipaasi(9, 1, 640, 590, -90, 1, 1, true);
    teeKivipaasi(9, 1, 392, 595, -90, 0.95, 1, true);
    teeKivipaasi(4, 1, 520, 758, -90, 1.9, 1, true);
    teeLuukku(2, 412, 435, 0, 1.2, 1, false, false);
    for (const double y : {670.0, 615.0}) {
        teeDynamiitti(611, y, -90, 1);
    }

    // The tray under the sill that catches what rolls out, with its lip, on its post from the strongroom's floor.
    teeKivipaasi(8, 1, 700, 490, -90, 0.33, 1, true);
    teeKivipaasi(9, 1, 760, 370, -90, 0.8, 1, true);
    teeKivipaasi(5, 1, 735, 255, -90, 0.5, 1, true);

    // The calf's hut on its plinth against the wall.
    teeKivipaasi(9, 1, 1212, 136, -90, 0.8, 1, true);
    teeOlkiMaja(4, 970, 96, -90, 1.5);
    gravityRig({330, 200}, -90, {.ball = {77, 1}, .pivot = {-120, 0}, .ghost = {-266, -2}, .ghostScale = 5});
    teePuu(1, 1, 1200, 710, -90, 1, 1);
    teePuu(1, 1, 1200, 480, -90, 0.8, -1);

    objectives(Objective::Deliver, [] {
        for (const double y : {540.0, 490.0}) {
            retagged(Tyyppi::Esine, teeRaha(1, 613, y, 0, 1));
        }
    });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 1050, 96, -90, 1); });

    placeHeroes({950, 360}, {950, 460});
    teeMaali(250, 650);
    setTarget(2, "gg>M");
}

} // namespace ronkoland::chapter05
