#include "chapters/chapter04/levels.hpp"

namespace ronkoland::chapter04 {

/// Two slow saws turn on pedestals in the lantern court, one for each player, and nine ninjas wait round them. The
/// big ones by the walls are slow to budge; the best is in the middle, between both saws, and one sits up on the
/// lanterns' beam.
void level31() {
    setUp({.aika = 90, .aika2 = 90, .z = 0.4});
    teeSavua(650, 850, level.okulma, 2);

    for (const double dx : {-300.0, 300.0}) {
        teeTaustaPala(2, dx, 300, 90, 4, false)->scaleBy({1, 0.4});
    }
    teeKivipaasi(9, 1, 640, 770, 0, 3.2, 1, true);
    teeKivipaasi(9, 1, 70, 770, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 1210, 770, 0, 1.2, 1, true);
    teeKivipaasi(4, 1, 440, 712, 0, 1, 1, true);
    teeKivipaasi(4, 1, 840, 712, 0, 1, 1, true);
    teeKivipaasi(9, 1, 160, 470, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 1120, 470, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 640, 420, 0, 0.7, 1, true);
    teeKivipaasi(8, 1, 15, 560, 0, 0.6, 1, true);
    teeKivipaasi(8, 1, 1265, 560, 0, 0.6, 1, true);
    const Object beam = teeKivipaasi(9, 1, 640, 90, 0, 2, 1, true);
    for (const double x : {480.0, 590.0, 690.0, 800.0}) {
        teeKiinaLyhty(x, 180, 0, 1.7, beam);
    }
    teeSirkkeli(440, 610, 1.7, 0.05);
    teeSirkkeli(840, 610, 1.7, -0.05);

    objectives(Objective::Destroy, [] {
        worth(2000, teeApina(2, 640, 725, 0, 1.5));
        worth(1100, teeApina(2, 335, 720, 0, 1.8));
        worth(1500, teeApina(2, 945, 720, 0, 1.8));
        worth(1500, teeApina(2, 200, 440, 0, 1.5));
        worth(1300, teeApina(2, 1080, 440, 0, 1.5));
        worth(1500, teeApina(2, 640, 390, 0, 1.5));
        worth(1500, teeApina(2, 120, 700, 0, 2.5));
        worth(1500, teeApina(2, 1160, 700, 0, 2.5));
        worth(1500, teeApina(2, 640, 40, 0, 2.5));
    });

    placeHeroes({80, 380}, {1200, 380});
    teeMaali(640, 560);
    setTarget(9, "qaQ");
}

} // namespace ronkoland::chapter04
