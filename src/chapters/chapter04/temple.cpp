#include "chapters/chapter04/levels.hpp"

namespace ronkoland::chapter04 {

/// The temple seen upright: a calf sleeps in an alcove under a roof in the middle of the floor, two saws turn in the
/// flagstones on either side of it, and torches burn under the high ledges. Each ninja has a blade or a flame close by;
/// keep the fights away from the calf.
void level6() {
    level.taustakuva = "temppeli";
    setUp({.aika = 70, .aika2 = 55, .z = 0.7, .turned = true});

    teeTaustaPala(1, 0, 0, -90, 2.6, false);
    teeKivipaasi(9, 1, 200, 145, -90, 0.7, 1, true);
    teeKivipaasi(9, 1, 620, 660, -90, 0.7, 1, true);
    teeKivipaasi(9, 1, 620, 140, -90, 0.7, 1, true);
    teeKivipaasi(9, 1, 1250, 600, -90, 1, 1, true);
    teeKivipaasi(9, 1, 1250, 200, -90, 1, 1, true);
    teeKivipaasi(8, 1, 400, 795, -90, 1, 1, true);
    teeKivipaasi(8, 1, 1060, 795, -90, 1, 1, true);
    teeKivipaasi(8, 1, 400, 5, -90, 1, 1, true);
    teeKivipaasi(8, 1, 1060, 5, -90, 1, 1, true);
    teeKivipaasi(4, 1, 1180, 515, -90, 0.8, 1, true);
    teeKivipaasi(4, 1, 1180, 285, -90, 0.8, 1, true);
    teeKivipaasi(4, 1, 228, 30, -90, 0.3, 1, true);
    teeSirkkeli(1262, 630, 1, 1);
    teeSirkkeli(1262, 170, 1, -1);
    teeSoihtu(2, 780, 775, -90, 1, false, 1);
    teeSoihtu(2, 780, 25, -90, 1, false, -1);
    teePaviljonki(1, 1050, 400, -90, 1, 2);

    objectives(Objective::Destroy, [] {
        teeApina(2, 585, 740, -90, 1.3);
        teeApina(2, 585, 590, -90, 1.3);
        teeApina(2, 585, 100, -90, 1.3);
        teeApina(2, 1215, 745, -90, 1.3);
        teeApina(2, 1215, 55, -90, 1.3);
    });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 1190, 400, -90, 2); });

    placeHeroes({160, 110}, {160, 210});
    teeMaali(130, 170);
    setTarget(5, "aaaaa");
}

/// The temple's cellar in the dark, seen upright. A calf has fallen asleep beside three sticks of dynamite on the
/// high shelf, where the ninjas keep watch, and the countdown is running: the blast will fill the cellar. Carry the
/// calf down to a low ledge, clear of the belt along the floor that runs into a slow saw, and press the detonator's
/// plunger on the other low ledge.
void level15() {
    level.taustakuva = "temppeli";
    setUp({.aika = 60, .aika2 = 45, .z = 0.5, .turned = true});
    teeAjastin(1, 50);

    teeKivipaasi(9, 1, 1262, 600, -90, 1.5, 1, true);
    teeKivipaasi(9, 1, 1262, 190, -90, 1.5, 1, true);
    teeKivipaasi(9, 1, 12, 400, -90, 2.8, 1, true);
    teeKivipaasi(8, 1, 400, 788, -90, 2, 1, true);
    teeKivipaasi(8, 1, 1000, 788, -90, 2, 1, true);
    teeKivipaasi(8, 1, 400, 12, -90, 2, 1, true);
    teeKivipaasi(8, 1, 1000, 12, -90, 2, 1, true);
    teeKivipaasi(9, 1, 560, 180, -90, 1, 1, true);
    teeKivipaasi(9, 1, 760, 151, -90, 0.8, 1, true);
    teeKivipaasi(9, 1, 330, 146, -90, 0.8, 1, true);
    teeKivipaasi(9, 1, 1000, 670, -90, 0.8, 1, true);
    teeKivipaasi(9, 1, 800, 650, -90, 0.8, 1, true);
    teeKivipaasi(9, 1, 960, 151, -90, 0.8, 1, true);
    teeLiukuhihna(1200, 560, -90, 1.3, 1, BeltEnd::None, BeltEnd::Saw);
    teeTaustaSeitti(1, 80, 720, 0, 2);
    teeTaustaSeitti(1, 130, 80, 180, 1.5);
    teeRajaytin(978, 745, -90, 0.7);

    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 525, 280, -90, 1.7);
        teePikkuNorsu(1, 960, 690, -90, 1.7);
    });
    teeDynamiitti(492, 200, 0, 2);
    teeDynamiitti(480, 140, 0, 2.5);
    teeDynamiitti(503, 85, 0, 1.5);
    objectives(Objective::Destroy, [] {
        teeApina(2, 730, 151, -90, 1.7);
        teeApina(2, 925, 151, -90, 1.7);
        teeApina(2, 290, 146, -90, 2.2);
    });

    placeHeroes({740, 690}, {740, 610});
    teeMaali(150, 400);
    teePimeys(5, -40, 0, 0.5, -90, 5.5, 5.5);
    setTarget(3, "aaa");
}

} // namespace ronkoland::chapter04
