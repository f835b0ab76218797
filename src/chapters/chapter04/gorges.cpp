#include "chapters/chapter04/levels.hpp"

#include "chapters/set_pieces/pots.hpp"

namespace ronkoland::chapter04 {

/// A gorge seen upright: two saws stand out from its walls on stone arms, and ninjas wait on the arms and the
/// ledges round them. Each must go into a blade within the two seconds that it lets itself be held.
void level4() {
    setUp({.aika = 60, .aika2 = 45, .z = 0.6, .turned = true});

    teeKivipaasi(9, 1, 1250, 600, -90, 1, 1, true);
    teeKivipaasi(9, 1, 1250, 200, -90, 1, 1, true);
    teeKivipaasi(9, 1, 1040, 700, 90, 0.6, 1, true);
    teeKivipaasi(9, 1, 480, 100, -90, 0.6, 1, true);
    teeKivipaasi(3, 1, 884, 79, 90, 2, -1, true);
    teeKivipaasi(3, 1, 808, 721, 90, 2, 1, true);
    teeKivipaasi(3, 1, 298, 721, 90, 2, 1, true);
    teeKivipaasi(3, 1, 298, 79, 90, 2, -1, true);
    teeSirkkeli(1040, 560, 2, 1);
    teeSirkkeli(480, 240, 2, -1);

    objectives(Objective::Destroy, [] {
        teeApina(2, 1005, 740, -90, 1);
        teeApina(2, 440, 60, -90, 1.2);
        teeApina(2, 1210, 420, -90, 1.6);
        teeApina(2, 801, 90, -90, 1.3);
        teeApina(2, 725, 710, -90, 1.5);
    });

    placeHeroes({200, 710}, {200, 90});
    teeMaali(150, 400);
    setTarget(5, "aaaaa");
}

/// A watchtower seen upright, with a narrow chute down its middle and a torch burning on each side of its throat. The
/// ninjas crouch on the floor round the chute: drop each down it, past the flames, and out at the tower's foot
/// between the crates.
void level5() {
    setUp({.aika = 60, .aika2 = 45, .z = 0.6, .turned = true});

    teeKivipaasi(9, 1, 1250, 626, -90, 1, 1, true);
    teeKivipaasi(9, 1, 1250, 174, -90, 1, 1, true);
    teeKivipaasi(8, 1, 617, 512, -90, 1, 1, true);
    teeKivipaasi(8, 1, 977, 512, -90, 1, 1, true);
    teeKivipaasi(8, 1, 617, 288, -90, 1, 1, true);
    teeKivipaasi(8, 1, 977, 288, -90, 1, 1, true);
    teeKivipaasi(9, 1, 420, 656, -90, 0.9, 1, true);
    teeKivipaasi(9, 1, 420, 144, -90, 0.9, 1, true);
    teeKivipaasi(3, 1, 264, 742, 90, 1.5, 1, true);
    teeKivipaasi(6, 1, 395, 775, -90, 0.3, 1, true);
    teeKivipaasi(6, 1, 395, 25, -90, 0.3, -1, true);
    teeKivipaasi(5, 1, 1195, 600, -90, 0.6, 1, true);
    teeKivipaasi(5, 1, 1195, 200, -90, 0.6, 1, true);
    teeKivipaasi(3, 1, 255, 96, 90, 2.4, -1, true);
    teeSoihtu(2, 545, 492, -90, 1, false, 1);
    teeSoihtu(2, 545, 308, -90, 1, false, -1);
    teeLaatikko(1205, 510, -90, 1);
    teeLaatikko(1205, 290, -90, 1);
    teeLaatikko(1205, 235, -90, 1);
    teeSuupala(4, 335, 605, -90, 0.8);

    objectives(Objective::Destroy, [] {
        teeApina(2, 385, 570, -90, 1.2);
        teeApina(2, 385, 680, -90, 1.4);
        teeApina(2, 385, 230, -90, 1.1);
        teeApina(2, 385, 120, -90, 1.3);
        teeApina(2, 195, 720, -90, 1.5);
    });

    placeHeroes({150, 140}, {150, 50});
    teeMaali(130, 560);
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

/// A walled pit seen upright, closed on every side, with two great saws turning in its floor and a pot of fire on a
/// shelf. Four calves graze on the ledges by the left wall; take each ninja down to the teeth or over to the pot, and
/// mind the two light sticks under the column: a knock sets them off.
void level13() {
    setUp({.aika = 90, .aika2 = 60, .z = 0.7, .turned = true});
    level.roskisesto = true;

    teeKivipaasi(9, 1, 12, 600, -90, 1.5, 1, true);
    teeKivipaasi(9, 1, 12, 190, -90, 1.5, 1, true);
    teeKivipaasi(8, 1, 330, 812, -90, 1.6, 1, true);
    teeKivipaasi(8, 1, 990, 812, -90, 1.6, 1, true);
    teeKivipaasi(8, 1, 330, -12, -90, 1.6, 1, true);
    teeKivipaasi(8, 1, 990, -12, -90, 1.6, 1, true);
    teeKivipaasi(9, 1, 1300, 400, -90, 2.8, 1, true);
    teeKivipaasi(9, 1, 300, 650, -90, 0.8, 1, true);
    teeKivipaasi(9, 1, 330, 130, -90, 0.55, 1, true);
    teeKivipaasi(8, 1, 290, 400, -90, 1.3, 1, true);
    teeKivipaasi(9, 1, 575, 400, -90, 0.6, 1, true);
    teeKivipaasi(6, 1, 1035, 770, -90, 0.3, 1, true);
    teeKivipaasi(9, 1, 740, 110, -90, 0.55, 1, true);
    teeKivipaasi(6, 1, 775, 30, -90, 0.3, 1, true);
    teeKivipaasi(9, 1, 990, 650, -90, 0.9, 1, true);
    teeKivipaasi(9, 1, 1000, 112, -90, 0.55, 1, true);
    teeSirkkeli(1320, 450, 3, 1);
    teeSirkkeli(1320, 80, 3, -1);
    firePot({700, 100});
    teeDynamiitti(515, 500, 0, 1.2, {}, false, true);
    teeDynamiitti(515, 450, 0, 1.2, {}, false, true);

    objectives(Objective::Destroy, [] {
        teeApina(2, 300, 150, -90, 1);
        teeApina(2, 548, 320, -90, 1);
        teeApina(2, 970, 180, -90, 1);
    });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 250, 730, -90, 1.7);
        teePikkuNorsu(1, 940, 750, -90, 1.7);
        teePikkuNorsu(1, 945, 635, -90, 1.5);
        teePikkuNorsu(1, 945, 525, -90, 1.5);
    });

    if (game.tuplapeli) {
        teeKivipaasi(4, 1, 1220, 762, 0, 1.772, 1, true);
    }
    placeHeroes({240, 630}, {1110, 760});
    teeMaali(160, 240);
    setTarget(3, "aaa");
}

/// A cliff seen upright, with a bed of spikes at its foot and the countdown running. The big ninja squats at the low
/// end of a seesaw, too heavy to lift; the two small ones go on the spikes, and the stick of dynamite goes down the
/// seesaw to the big one before it blows.
void level14() {
    setUp({.aika = 60, .aika2 = 50, .z = 0.7, .turned = true});
    teeAjastin(1, 50);

    teeKivipaasi(9, 1, 1262, 400, -90, 2, 1, true);
    teeKivipaasi(4, 1, 1140, 380, -90, 1.3, 1, true);
    teeKivipaasi(4, 1, 1133, 600, -90, 1.46, 1, true);
    teeKivipaasi(3, 1, 401, 707, 90, 2, 1, true);
    teeKivipaasi(3, 1, 356, 93, 90, 2, -1, true);
    teeKivipaasi(9, 1, 650, 680, -90, 0.5, 1, true);
    teeKivipaasi(9, 1, 850, 120, -90, 0.5, 1, true);
    teeKivipaasi(9, 1, 600, 150, -90, 0.7, 1, true);
    teeKivipaasi(8, 1, 700, 812, -90, 1.5, 1, true);
    teeKivipaasi(9, 1, 15, 200, -90, 0.6, 1, true);
    teeKivipaasi(8, 1, 740, -12, -90, 1.5, 1, true);
    teePiikit(1224, 730, -90, 1.4, true);
    teeKiikku(3, 2, 70, -96, 960, 406, -90, 1.3, 1);
    teeKongi(40, 200, -90, 0.7);
    teeDynamiitti(560, 70, 0, 1.5);

    objectives(Objective::Destroy, [] {
        teeApina(2, 620, 680, -90, 1.1);
        teeApina(2, 815, 170, -90, 1.2);
        teeApina(2, 930, 530, -90, 2.2);
    });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 300, 710, -90, 1.7);
        teePikkuNorsu(1, 245, 90, -90, 2);
    });

    placeHeroes({545, 250}, {545, 165});
    teeMaali(120, 550);
    setTarget(3, "aaa");
}

} // namespace ronkoland::chapter04
