#include "chapters/chapter05/gravity_rig.hpp"
#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// Four spiders keep watch in the mouth of a low stone gallery high in the temple, past two loose stones that the
/// trunk can't shift, and the pineapple sits fast in a hollow at the blind far end. Swing the rig until the world
/// leans to the left, up against the stone that stops it: the spiders slide out of the gallery's mouth and drop into
/// the corner, and the way in is clear. Swing it the other way, and they slide in after the pineapple.
void level8() {
    level.taustakuva = "temppeli";
    setUp({.aika = 99, .aika2 = 80, .z = 0.6});

    teeTaustaPala(2, 140, -40, 0, 1.8, false);
    templeHall(2, 2.4, 15);
    // The gallery on its pillar, open only at the spiders' end, with a hollow at its far end that holds the pineapple.
    teeKivipaasi(9, 1, 605, 346, 0, 0.66, 1, true);
    teeKivipaasi(9, 1, 757, 378, 0, 0.22, 1, true);
    teeKivipaasi(8, 1, 650, 567, 0, 1.08, 1, true);
    teeKivipaasi(9, 1, 655, 186, 0, 0.95, -1, true);
    teeKivipaasi(4, 1, 795, 267, 0, 1.05, 1, true);
    // The pit in the far corner, and the calf's pen under the rig.
    teeKivipaasi(4, 1, 450, 701, 0, 1, 1, true);
    teeKivipaasi(4, 1, 960, 730, 0, 0.5, 1, true);

    // The stone on its post that stops the rig's swing before the world leans too far.
    teeKivipaasi(8, 1, 868, 553, 0, 1.16, 1, true);
    teeKivipaasi(5, 1, 868, 325, 0, 0.7, 1, true);
    gravityRig({1060, 330}, 0, {.ball = {0, 80}, .pivot = {0, -100}, .ghost = {-110, -100}, .ghostScale = 4});
    for (const double x : {525, 560, 595, 630}) {
        teeHamahakki({}, 0, x, 305, 0, 1);
    }
    for (const double x : {667, 697}) {
        retagged(Tyyppi::Kukkuu, teeKivipaasi(5, 2, x, 314, 0, 0.45, 1, false));
    }
    teeTaustaSeitti(1, 170, 630, 180, 1.2);
    teeTaustaSeitti(1, 450, 150, -90, 1.2);
    teePuu(1, 1, 1230, 770, 0, 1, -1);

    objectives(Objective::Deliver, [] { retagged(Tyyppi::Esine, teeSuupala(4, 755, 335, 0, 0.6)); });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 1110, 730, 0, 1.2); });

    placeHeroes({915, 600}, {560, 600});
    teeMaali(200, 260);
    setTarget(1, "I>M");
}

} // namespace ronkoland::chapter05
