#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// The evening before the storm, with its cloud rolling in: the parcel waits on the far shore of the pond, and bats
/// are out in the sky. Fetch it across, weaving between them, to the goal that hangs low over the water, beneath
/// where they mostly fly.
void level1() {
    level.taustakuva = "arskalasku";
    setUp({.aika = 70, .aika2 = 55, .z = 0.4});
    teeReunat(true, true, true, true);

    stormCloud({0, -200}, 4, 0.5);
    dimmed(teeMaata(1, 1, 640, 960, 0, 10, 0));
    dimmed(teeVesi(1, 1, 640, 822, 0, 2.92));
    dimmed(teeMaata(4, 1, 100, 600, 0, 8, 0));
    dimmed(teeMaata(3, 1, 105, 720, 0, 5, 1));
    dimmed(teeMaata(3, 1, 1240, 700, 0, 6, 0));
    dimmed(teeMaata(4, 1, 1300, 560, 0, 6, 1));
    dimmed(teePuu(1, 1, 1190, 345, 0, 1.2, -1));
    teeLaatikko(900, 590, 0, 1);
    dimmed(teeKivi(2, 1020, 610, 0, 1, false));
    for (const Vec2 at : {Vec2{560, 600}, Vec2{760, 600}, Vec2{340, 620}, Vec2{1120, 560}}) {
        teeSuupala(1, at.x, at.y, 0, 0.6);
    }
    teeLepakko(1, 700, 420, 0, 1, 60, 0);
    teeLepakko(1, 640, 250, 0, 1.2, 60, -20);
    teeLepakko(1, 850, 380, 0, 1.4, 40, -20);
    teeLepakko(1, 1000, 230, 0, 1.8, -40, 0);
    teeLepakko(1, 780, 220, 0, 1.1, 50, 10);
    teeLepakko(1, 1120, 440, 0, 1.6, -50, 0);
    objectives(Objective::Deliver, [] { teePaketti(1, 900, 540, 0, 1); });

    placeHeroes({110, 380}, {230, 390});
    teeMaali(600, 580);
    setTarget(1, "p>M");
}

/// A village at dusk, the storm cloud already overhead: monkeys sit on the two huts and on a plank laid over a fire
/// bowl. The parcels lie among them; lift them out without knocking a monkey off, least of all into the flames.
void level2() {
    level.taustakuva = "arskalasku";
    setUp({.aika = 60, .aika2 = 60, .z = 0.6});

    tinted({150, 150, 150}, stormCloud({0, 0}, 5, 0.95));
    dimmed(teeMaata(1, 1, 230, 830, 0, 5, 0));
    dimmed(teeMaata(2, 1, 700, 840, 0, 5, 1));
    dimmed(teeMaata(1, 1, 1130, 830, 0, 5, 1));
    teeSoihtu(3, 640, 602, 0, 0.8);
    dimmed(teeBambu(2, 545, 534, 0, 2.4, true));
    dimmed(teeBambu(2, 735, 534, 0, 2.4, true));
    teeBambu(2, 640, 417, 90, 3, false);
    teeOlkiMaja(2, 960, 468, 0, 1);
    dimmed(teeKivipaasi(9, 3, 1160, 628, 0, 0.45, 1, true));
    teeOlkiMaja(2, 1160, 450, 0, 1);

    objectives(Objective::Protect, [] {
        teeApina(1, 670, 385, 0, 1);
        teeApina(1, 960, 420, 0, 1);
        teeApina(1, 960, 585, 0, 1);
        teeApina(1, 1160, 585, 0, 1);
    });
    objectives(Objective::Deliver, [] {
        teePaketti(2, 840, 600, 0, 1, false);
        teePaketti(1, 595, 385, 0, 1, false);
    });

    placeHeroes({150, 560}, {250, 560});
    teeMaali(230, 250);
    setTarget(2, "pp");
}

} // namespace ronkoland::chapter07
