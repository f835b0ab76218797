#include "chapters/chapter04/levels.hpp"

namespace ronkoland::chapter04 {

/// A gorge seen upright: two saws stand out from its walls on stone arms, and ninjas wait on the arms and the
/// ledges round them. Each must go into a blade within the two seconds that it lets itself be held.
void level4() {
    setUp({.aika = 60, .aika2 = 45, .z = 0.6, .turned = true});

    teeKivipaasi(9, 1, 1250, 600, -90, 1, 1, true);
    teeKivipaasi(9, 1, 1250, 200, -90, 1, 1, true);
    teeKivipaasi(9, 1, 1040, 700, 90, 0.6, 1, true);
    teeKivipaasi(9, 1, 480, 100, -90, 0.6, 1, true);
    teeKivipaasi(9, 1, 720, 90, -90, 0.5, 1, true);
    teeKivipaasi(9, 1, 760, 710, -90, 0.5, 1, true);
    teeKivipaasi(9, 1, 250, 710, -90, 0.5, 1, true);
    teeKivipaasi(9, 1, 250, 90, -90, 0.5, 1, true);
    teeSirkkeli(1040, 560, 2, 1);
    teeSirkkeli(480, 240, 2, -1);

    objectives(Objective::Destroy, [] {
        teeApina(2, 1005, 740, -90, 1);
        teeApina(2, 440, 60, -90, 1.2);
        teeApina(2, 1210, 420, -90, 1.6);
        teeApina(2, 685, 90, -90, 1.3);
        teeApina(2, 725, 710, -90, 1.5);
    });

    placeHeroes({200, 710}, {200, 90});
    teeMaali(150, 400);
    setTarget(5, "aaaaa");
}

/// A watchtower seen upright, with a shaft down its middle and a torch burning on each wall of the shaft. The
/// ninjas crouch on the floors above: pull each over a flame, and it falls burning to the crates at the bottom.
void level5() {
    setUp({.aika = 60, .aika2 = 45, .z = 0.6, .turned = true});

    teeKivipaasi(9, 1, 1250, 600, -90, 1, 1, true);
    teeKivipaasi(9, 1, 1250, 200, -90, 1, 1, true);
    teeKivipaasi(8, 1, 630, 560, -90, 1, 1, true);
    teeKivipaasi(8, 1, 990, 560, -90, 1, 1, true);
    teeKivipaasi(8, 1, 630, 240, -90, 1, 1, true);
    teeKivipaasi(8, 1, 990, 240, -90, 1, 1, true);
    teeKivipaasi(9, 1, 420, 650, -90, 0.9, 1, true);
    teeKivipaasi(9, 1, 420, 150, -90, 0.9, 1, true);
    teeKivipaasi(9, 1, 230, 720, -90, 0.5, 1, true);
    teeKivipaasi(6, 1, 395, 775, -90, 0.3, 1, true);
    teeKivipaasi(6, 1, 395, 25, -90, 0.3, -1, true);
    teeKivipaasi(5, 1, 1195, 600, -90, 0.6, 1, true);
    teeKivipaasi(5, 1, 1195, 200, -90, 0.6, 1, true);
    teeKivipaasi(9, 1, 190, 400, -90, 0.6, 1, true);
    teeSoihtu(2, 560, 540, -90, 1, false, 1);
    teeSoihtu(2, 560, 260, -90, 1, false, -1);
    teeLaatikko(1205, 450, -90, 1);
    teeLaatikko(1205, 350, -90, 1);
    teeLaatikko(1140, 400, -90, 1);
    teeSuupala(4, 335, 620, -90, 0.8);

    objectives(Objective::Destroy, [] {
        teeApina(2, 385, 540, -90, 1.2);
        teeApina(2, 385, 700, -90, 1.4);
        teeApina(2, 385, 260, -90, 1.1);
        teeApina(2, 385, 100, -90, 1.3);
        teeApina(2, 195, 720, -90, 1.5);
    });

    placeHeroes({150, 450}, {150, 350});
    teeMaali(150, 150);
    setTarget(5, "aaaaa");
}

/// A cliff face seen upright: the calf has wandered down between two sticks of dynamite, the countdown is running,
/// and ninjas keep the shrines right above. Lift the calf to the high shelf in time, and the blast does the rest.
void level12() {
    setUp({.aika = 40, .aika2 = 35, .z = 0.5, .turned = true});
    teeAjastin(1, 20);
    teeSavua(1400, 110, level.okulma, 1.2);

    teeTaustaPala(2, 200, 0, -90, 3, false);
    teeKivipaasi(9, 1, 1250, 600, -90, 1.4, 1, true);
    teeKivipaasi(9, 1, 1250, 200, -90, 1.4, 1, true);
    teeKivipaasi(9, 1, 1000, 690, -90, 0.7, 1, true);
    teeKivipaasi(9, 1, 1000, 110, -90, 0.7, 1, true);
    teeKivipaasi(9, 1, 420, 400, -90, 0.6, 1, true);
    teeKivipaasi(4, 1, 470, 400, -90, 0.3, 1, true);
    teeKivipaasi(8, 1, 700, 795, -90, 1, 1, true);
    teeKivipaasi(8, 1, 700, 5, -90, 1, 1, true);
    teeKivipaasi(8, 1, 340, 795, -90, 1, 1, true);
    teeKivipaasi(8, 1, 340, 5, -90, 1, 1, true);
    teeKivipaasi(5, 1, 1205, 775, -90, 0.4, 1, true);
    teeKivipaasi(5, 1, 1205, 25, -90, 0.4, 1, true);
    teeKivipaasi(6, 1, 985, 575, -90, 0.3, 1, true);
    teeKivipaasi(6, 1, 985, 225, -90, 0.3, -1, true);
    teeKivipaasi(9, 1, 230, 700, -90, 0.5, 1, true);
    teeKivipaasi(9, 1, 230, 100, -90, 0.5, 1, true);
    teePolkky(1, 150, 400, -90, 1.5, true);
    teeKeihas(800, 770, 90, 1.12, true);
    teeKeihas(820, 30, -90, 1.42, true);
    teePaviljonki(1, 945, 730, -90, 0.5032, 2);
    teePaviljonki(1, 945, 70, -90, 0.5233, 2);
    teePaviljonki(1, 365, 450, -90, 0.4461, 2);
    teeLaatikko(1215, 560, -90, 1);
    teeLaatikko(1215, 240, -90, 1);

    objectives(Objective::Protect, [] { teePikkuNorsu(1, 1190, 400, -90, 1.7); });
    teeDynamiitti(1215, 490, -90, 1);
    teeDynamiitti(1215, 310, -90, 1);
    objectives(Objective::Destroy, [] {
        teeApina(2, 965, 640, -90, 1);
        teeApina(2, 965, 160, -90, 1);
        teeApina(2, 1215, 680, -90, 1);
    });

    placeHeroes({110, 440}, {110, 360});
    teeMaali(260, 600);
    setTarget(3, "aaa");
}

} // namespace ronkoland::chapter04
