#include "chapters/chapter04/levels.hpp"

namespace ronkoland::chapter04 {

/// A mountain village on two cliffs, joined by an arched bridge. The big calf grazes under the far pavilion; a great
/// saw rises out of the cleft at the calf's end of the bridge, and a torch burns at the near end.
void level7() {
    setUp({.aika = 99, .aika2 = 75, .z = 0.4});

    teeKivipaasi(9, 1, 98, 700, 0, 2, 1, true);
    teeKivipaasi(9, 1, 1062, 700, 0, 2, 1, true);
    teeKivipaasi(8, 1, 310, 950, 0, 1, 1, true);
    teeKivipaasi(8, 1, 850, 950, 0, 1, 1, true);
    teeKivipaasi(8, 1, 1230, 585, 0, 0.3, 1, true);
    teeKivipaasi(4, 1, 870, 640, 0, 0.5, 1, true);
    teeKivipaasi(5, 1, 1180, 665, 0, 0.5, 1, true);
    teeKivipaasi(3, 1, 1250, 668, 0, 0.6, 1, true);
    teeKivipaasi(6, 1, 180, 670, 0, 0.4, 1, true);
    teeKivipaasi(5, 1, 1265, 672, 0, 0.45, 1, true);
    teeKiinaSilta(640, 690, 0, 0.9, 0.9);
    teeSirkkeli(392, 730, 2.638, -1);
    teeSoihtu(2, 855, 590, -20, 1.3);
    teePaviljonki(12, 150, 588, 0, 1.3, 2);
    teePaviljonki(1, 1140, 560, 0, 1.7, 2);
    teePaviljonki(1, 1230, 440, 0, 1.2, 2);
    teeKongi(1140, 420, 0, 0.9);
    teeSuupala(4, 620, 630, 0, 0.8);
    teeSuupala(4, 655, 630, 0, 0.7);
    teeSuupala(1, 1010, 670, 0, 0.7);
    teeSuupala(1, 1022, 670, 0, 0.6);

    objectives(Objective::Destroy, [] {
        teeApina(2, 720, 650, 0, 1.3);
        teeApina(2, 560, 640, 0, 1.4);
        teeApina(2, 950, 660, 0, 1.5);
    });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 130, 640, 0, 4); });

    placeHeroes({1110, 640}, {1200, 640});
    teeMaali(640, 300);
    setTarget(3, "aaa");
}

} // namespace ronkoland::chapter04
