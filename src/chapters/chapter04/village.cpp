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
    teeSuupala(4, 610, 630, 0, 0.8);
    teeSuupala(4, 645, 630, 0, 0.7);
    teeSuupala(1, 1010, 670, 0, 0.7);
    teeSuupala(1, 1022, 670, 0, 0.6);

    objectives(Objective::Destroy, [] {
        teeApina(2, 690, 645, 0, 1.3);
        teeApina(2, 560, 640, 0, 1.4);
        teeApina(2, 915, 660, 0, 1.5);
    });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 130, 640, 0, 4); });

    placeHeroes({1110, 640}, {1200, 640});
    teeMaali(640, 300);
    setTarget(3, "aaa");
}

/// The lantern terrace: a saw is set in the flagstones at the near end of a little bridge, and two torches burn on a
/// pillar at the far end. Every ninja sits within a short swing of one or the other; the fruit lies in between.
void level8() {
    setUp({.aika = 90, .aika2 = 60, .z = 0.4});

    tinted(Color::grey(150), teeTaustaPala(4, -650, -40, 27, 5, false));
    teeMaata(3, 2, 40, 640, 0, 3.2, 0);
    teeKivipaasi(9, 1, 240, 720, 0, 2.5, 1, true);
    teeKivipaasi(9, 1, 1040, 720, 0, 2.5, 1, true);
    teeKivipaasi(8, 1, 470, 940, 0, 1, 1, true);
    teeKivipaasi(8, 1, 810, 940, 0, 1, 1, true);
    teeKivipaasi(8, 1, 990, 578, 0, 1, 1, true);
    teeKivipaasi(9, 1, 1180, 480, 0, 0.8, 1, true);
    teeKivipaasi(5, 1, 1265, 430, 0, 0.5, 1, true);
    teeKivipaasi(4, 1, 1270, 660, 0, 0.5, 1, true);
    teeKivipaasi(2, 1, 200, 660, 0, 0.4, 1, true);
    teeKivipaasi(6, 1, 990, 415, 0, 0.4, 1, true);
    teeKivipaasi(8, 1, 420, 60, 90, 0.5, 1, true);
    teeKivipaasi(8, 1, 860, 60, 90, 0.5, 1, true);
    teeKivipaasi(5, 1, 640, 62, 0, 0.6, 1, true);
    teeKivipaasi(5, 1, 1130, 685, 0, 0.4, 1, true);
    const Object beam = teeKivipaasi(9, 1, 640, 40, 0, 1.6, 1, true);
    teeKiinaLyhty(500, 130, 0, 1.5, beam);
    teeKiinaLyhty(640, 130, 0, 1.5, beam);
    teeKiinaLyhty(780, 130, 0, 1.5, beam);
    teeKiinaSilta(640, 705, 0, 0.7, 0.7);
    teeSirkkeli(480, 730, 1.758, -1);
    teeSoihtu(2, 1020, 500, 0, 1.1, false, -1);
    teeSoihtu(2, 1020, 620, 0, 1.1, false, -1);
    teeSuupala(2, 1212, 458, 0, 0.7);
    teeSuupala(3, 1242, 460, 0, 0.6);
    teeSuupala(1, 1200, 692, 0, 0.6);
    teeSuupala(1, 1222, 693, 0, 0.5);

    objectives(Objective::Destroy, [] {
        teeApina(2, 290, 680, 0, 1.5);
        teeApina(2, 640, 655, 0, 1.7);
        teeApina(2, 1150, 455, 0, 1.8);
        teeApina(2, 380, 680, 0, 2);
    });

    placeHeroes({80, 560}, {140, 560});
    teeMaali(640, 330);
    setTarget(4, "aaaa");
}

} // namespace ronkoland::chapter04
