#include "chapters/chapter04/levels.hpp"

namespace ronkoland::chapter04 {

/// The temple seen upright: a calf sleeps in an alcove under a roof in the middle of the floor, two saws turn in the
/// flagstones on either side of it, and torches burn under the high ledges. Each ninja has a blade or a flame close by;
/// keep the fights away from the calf.
void level6() {
    level.taustakuva = "temppeli";
    setUp({.aika = 70, .aika2 = 55, .z = 0.7, .turned = true});

    teeTaustaPala(1, 0, 0, -90, 2.6, false);
    teeKivipaasi(9, 1, 190, 400, -90, 0.7, 1, true);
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
    teeKivipaasi(4, 1, 225, 400, -90, 0.3, 1, true);
    teeSirkkeli(1275, 630, 1, 1);
    teeSirkkeli(1275, 170, 1, -1);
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

    placeHeroes({150, 460}, {150, 340});
    teeMaali(130, 170);
    setTarget(5, "aaaaa");
}

} // namespace ronkoland::chapter04
