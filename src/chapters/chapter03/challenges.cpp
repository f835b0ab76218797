#include "chapters/chapter03/levels.hpp"

namespace ronkoland::chapter03 {

/// Two banks and an island, joined by two bridges. Each bank keeps three pandas, the biggest sits on the island
/// under the pavilion, and the goal hangs over its roof, between the snakes.
void level31() {
    level.taustakuva = "kiina1";
    setUp({.aika = 80, .aika2 = 80, .z = 0.4});

    teeMaata(1, 1, 120, 760, 0, 3.4, 0);
    teeMaata(1, 1, 1160, 760, 0, 3.4, 1);
    teeMaata(1, 1, 640, 770, 0, 2.2, 0);
    teeMaata(1, 1, 380, 880, 0, 2, 0);
    teeMaata(1, 1, 900, 880, 0, 2, 1);
    const Object rock = teeMaata(4, 2, 330, 30, 0, 3, 2);
    teeMaata(4, 2, 950, 30, 0, 3, 3);
    teeKiinaSilta(400, 690, 0, 0.75, 1);
    teeKiinaSilta(880, 690, 0, 0.75, 1);
    teePaviljonki(3, 640, 440, 0, 3.586, 1, 1);
    teeKiinaLyhty(250, 150, 0, 2, rock);
    teeKaarme(2, 8, 380, 290, 0, 1.5, false);
    teeKaarme(2, 8, 900, 290, 0, 1.6, false);
    teeKaarme(2, 5, 1010, 220, 0, 1.6, false);

    teePuu(1, 1, 40, 630, 0, 0.5, 1);
    teePuu(2, 1, 200, 612, 0, 0.4, 1);
    teePuu(1, 1, 1240, 630, 0, 0.5, -1);
    teePuu(2, 1, 1080, 612, 0, 0.4, -1);

    objectives(Objective::Deliver, [] {
        worth(3500, teePanda(609, 636, 0, 3.229));
        worth(3100, teePanda(135, 630, 0, 3));
        worth(2600, teePanda(1150, 630, 0, 2.5));
        worth(2500, teePanda(240, 650, 0, 2.3));
        worth(1700, teePanda(310, 660, 0, 2));
        worth(2100, teePanda(1040, 650, 0, 2.3));
        worth(1600, teePanda(970, 660, 0, 2));
    });

    placeHeroes({170, 520}, {1110, 520});
    teeMaali(640, 150);
    setTarget(7, "qCQ");
}

/// A stone courtyard: four pandas on each side's terrace, a pit of spikes between them, and the goal under the
/// lanterns in the middle. Whoever carries low over the pit pays for it.
void level32() {
    setUp({.aika = 90, .aika2 = 90, .z = 0.6});

    teeMaata(1, 1, 180, 860, 0, 2.2, 0);
    teeMaata(1, 1, 1100, 860, 0, 2.2, 1);
    teeMaata(1, 2, 640, -30, 0, 2, 2);
    const Object beam = teeKivipaasi(9, 2, 640, 70, 0, 1.4, 1, true);
    for (const double x : {490, 590, 690, 790}) {
        teeKiinaLyhty(x, 150, 0, 1.373, beam);
    }
    teeKivipaasi(9, 2, 640, 795, 0, 0.9, 1, true);
    teeKivipaasi(5, 2, 640, 760, 0, 0.8, 1, true);
    teePiikit(640, 722, 0, 1.5, true);
    teeLaatikko(533, 752, 0, 0.8);

    // The terraces, one the mirror of the other.
    for (const int side : {1, -1}) {
        const auto x = [side](double fromLeft) { return side == 1 ? fromLeft : 1280 - fromLeft; };
        teeKivipaasi(4, 2, x(90), 708, 0, 1.2, 1, true);
        teeKivipaasi(4, 2, x(330), 708, 0, 1.2, 1, true);
        teeKivipaasi(9, 2, x(210), 620, 0, 0.8, 1, true);
        teeKivipaasi(5, 2, x(210), 578, 0, 1, 1, true);
        teeKivipaasi(5, 2, x(430), 750, 0, 1, 1, true);
        teeKivipaasi(3, 2, x(25), 758, 0, 0.8, side, true);
        teeLaatikko(x(480), 745, 0, 1);
    }

    objectives(Objective::Deliver, [] {
        worth(2300, teePanda(130, 575, 0, 2.011));
        worth(1800, teePanda(990, 580, 0, 1.63));
        worth(1900, teePanda(1070, 520, 0, 1.757));
        worth(1500, teePanda(850, 676, 0, 1.647));
        worth(1500, teePanda(430, 675, 0, 1.68));
        worth(2000, teePanda(1150, 575, 0, 2));
        worth(1200, teePanda(210, 520, 0, 1.39));
        worth(1800, teePanda(290, 580, 0, 1.97));
    });

    placeHeroes({210, 430}, {1070, 430});
    teeMaali(640, 340);
    setTarget(8, "qCQ");
}

/// A duel in the temple yard: a spear on the left shelf, an axe on the right, a moped saw for whoever dares, and a
/// stick of dynamite under the bridge between them.
void level41() {
    level.taustakuva = "kiina1";
    setUp({.aika = 90, .aika2 = 90, .z = 0.6});
    teeReunat(false, false, false, true);

    // The yard's wall, behind the duel.
    teeTaustaPala(2, 0, 150, 90, 3, false)->scaleBy({0.8, 1.15});
    teeMaata(1, 1, 640, 990, 0, 5.6, 0);
    // The rock over the far corner, where nobody can reach.
    teeMaata(1, 2, 40, -40, 0, 2.6, 2);
    teeKiinaSilta(640, 690, 0, 0.8, 1);
    teeDynamiitti(640, 735, 0, 1.5);

    // The lantern beam on its post, with the gong and a snake.
    teeKivipaasi(8, 2, 640, 470, 0, 1.4, 1, true);
    const Object beam = teeKivipaasi(9, 2, 640, 200, 0, 1.1, 1, true);
    teeKiinaLyhty(790, 268, 0, 1.17, beam);
    teeKiinaLyhty(710, 255, 0, 0.8, beam);
    teeKiinaLyhty(745, 255, 0, 0.8, beam);
    teeKongi(520, 225, 0, 1.5);
    teeKaarme(2, 5, 680, 330, 0, 1, false);

    // A shelf and a torch for each.
    for (const int side : {1, -1}) {
        const auto x = [side](double fromLeft) { return side == 1 ? fromLeft : 1280 - fromLeft; };
        teeKivipaasi(4, 2, x(120), 740, 0, 1.2, 1, true);
        teeKivipaasi(9, 2, x(170), 650, 0, 0.6, 1, true);
        teeKivipaasi(5, 2, x(250), 770, 0, 1, 1, true);
        teeKivipaasi(3, 2, x(330), 770, 0, 0.8, side, true);
        teeSoihtu(2, x(85), 600, 0, 1, false, side);
    }
    teeKivipaasi(5, 2, 640, 185, 0, 0.6, 1, true);
    teeKivipaasi(5, 2, 640, 155, 0, 0.4, 1, true);
    teeKeihas(180, 625, 0, 0.5526);
    teeKirves(1100, 610, 0, 1.4, -1);
    teeMoposaha(1, 920, 730, 0, 0.8);
    teeKaarme(1, 9, 560, 166, -90, 1, true);
    teePuu(1, 1, 300, 650, 0, 0.6, -1);

    placeHeroes({470, 600}, {810, 600});
    teeMaali(-100, -100);
    setTarget(0, "q+Q");
}

/// A stone pit with a lid. Two clubs on two shelves, spikes on the floor, a saw turning in the middle, and a
/// detonator hung from the ceiling over three small sticks: bump it while the other stands by them.
void level42() {
    setUp({.aika = 90, .aika2 = 90, .z = 0.6});
    teeReunat(true, false, false, false);

    teeTaustaPala(2, 5, 160, 90, 2.6, false)->scaleBy({1.8, 1});
    // The rock beyond the top left corner, where nobody can reach.
    teeMaata(1, 2, -100, -90, 0, 2, 2);
    teeKivipaasi(9, 2, 226, 780, 0, 1.3, 1, true);
    teeKivipaasi(9, 2, 678, 780, 0, 1.3, 1, true);
    teeKivipaasi(9, 2, 1130, 780, 0, 1.3, 1, true);
    teeKivipaasi(5, 2, 640, 735, 0, 0.6, 1, true);
    teePiikit(640, 700, 0, 1, true);
    teeDynamiitti(515, 747, 0, 0.9);
    teeDynamiitti(760, 747, 0, 0.9);
    teeDynamiitti(588, 750, 0, 0.7);
    teeRajaytin(640, 25, 180, 0.45, true);
    teeSirkkeli(640, 380, 1.175, 0.04);

    // A shelf, a club and a torch for each.
    for (const int side : {1, -1}) {
        const auto x = [side](double fromLeft) { return side == 1 ? fromLeft : 1280 - fromLeft; };
        teeKivipaasi(8, 2, x(60), 620, 0, 0.7, 1, true);
        teeKivipaasi(9, 2, x(170), 500, 0, 0.8, 1, true);
        teeKivipaasi(5, 2, x(330), 740, 0, 1, 1, true);
        teePiikit(x(420), 757, 0, 1, true);
        teeSoihtu(2, x(85), 640, 0, 1, false, side);
    }
    teeNuija(170, 425, -90, 1.15);
    teeNuija(1110, 430, 90, 1);

    placeHeroes({290, 600}, {990, 600});
    teeMaali(-100, -100);
    setTarget(0, "q+Q");
}

} // namespace ronkoland::chapter03
