#include "chapters/chapter03/levels.hpp"

namespace ronkoland::chapter03 {

/// The pandas' playground: the map piece lies at the foot of their seesaw, and the goal waits by the terrace, behind
/// a row of paper lanterns.
void level1() {
    level.taustakuva = "kiina1";
    level.kaannatausta = true;
    setUp({.aika = 60, .aika2 = 30, .z = 0.8});

    teeMaata(1, 1, 640, 965, 0, 4.3, 0);
    teePaviljonki(3, 110, 350, 0, 2.629, 1, -1);
    teeKongi(215, 200, 0, 1.2);
    teeKiikku(1, 1, 80, 0, 680, 672, 0, 1, -1);

    // The terrace, with lanterns hung over the way in.
    teeKivipaasi(5, 1, 1215, 735, 0, 1, 1, true);
    teeKivipaasi(5, 1, 1215, 655, 0, 1, 1, true);
    teeKivipaasi(5, 1, 1135, 740, 0, 1, 1, true);
    teeKivipaasi(3, 1, 1060, 745, 0, 0.8, -1, true);
    teeKivipaasi(8, 1, 1245, 375, 0, 1, 1, true);
    const Object arm = teeKivipaasi(9, 1, 1030, 110, 0, 1, 1, true);
    for (const double x : {850, 950, 1050, 1150}) {
        teeKiinaLyhty(x, 216, 0, 1.5, arm);
    }
    teeKivipaasi(5, 1, 125, 738, 0, 1.3, 1, true);
    teeKivipaasi(5, 1, 360, 748, 0, 1.2, 1, true);

    teePanda(125, 630, 0, 1.4);
    teePanda(1140, 660, 0, 1.3);
    teePanda(1185, 572, 0, 1.2);
    teePanda(360, 652, 0, 1.5);

    objectives(Objective::Deliver, [] { teeKartanpala(500, 660, 0, 0.6); });

    placeHeroes({250, 620}, {250, 480});
    teeMaali(1090, 430);
    setTarget(1, "m>M");
}

/// Over the river and back. The map piece waits in the pavilion on the far bank; a saw spins under the bridge, so the
/// short way is over its arch, past the pandas.
void level2() {
    level.taustakuva = "kiina1";
    setUp({.aika = 60, .aika2 = 40, .z = 0.7});

    teeVesi(2, 1, 640, 735, 0, 0.998);
    teeMaata(1, 1, 640, 880, 0, 2.4, 0);
    teeMaata(3, 1, 130, 745, 0, 2.3, 0);
    teeMaata(3, 1, 1150, 745, 0, 2.3, 1);
    teePuu(1, 1, 60, 612, 0, 0.75, 1);
    teePuu(2, 1, 1250, 552, 0, 0.6, -1);
    teePuu(3, 1, 1220, 610, 0, 0.4, -1);
    teeKiinaSilta(640, 610, 0, 0.9, 0.9);
    teeSirkkeli(640, 700, 1.421, -1);
    teePaviljonki(12, 1030, 575, 0, 0.9, 1);

    objectives(Objective::Protect, [] {
        teePanda(640, 545, 0, 1.6);
        teePanda(345, 640, 0, 1.6);
        teePanda(1120, 640, 0, 1.6);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(1030, 660, 0, 0.6); });

    placeHeroes({200, 652}, {120, 652});
    teeMaali(220, 330);
    setTarget(1, "m>M");
}

/// A gallery over a gully. Two snakes hang from the high roof beam, waiting for whoever takes the straight way
/// across: dive under them into the gully, between the slow saws, for the map piece at the bottom.
void level3() {
    level.taustakuva = "kiina1";
    setUp({.aika = 99, .aika2 = 70, .z = 0.4});

    teeMaata(1, 1, 190, 550, 0, 3, 0);
    teeMaata(1, 1, 1090, 540, 0, 3, 1);
    teeMaata(1, 1, 150, 700, 0, 3, 2);
    teeMaata(1, 1, 1130, 700, 0, 3, 3);
    teeMaata(1, 1, 380, 700, 90, 3, 0);
    teeMaata(1, 1, 900, 700, -90, 3, 0);
    teeMaata(1, 1, 640, 880, 0, 3, 0);
    teePuu(1, 1, 30, 405, 0, 0.5, 1);
    teePuu(1, 1, 1225, 400, 0, 0.5, -1);

    // The gallery's roof, which the lanterns and the snakes hang from.
    teeKivipaasi(8, 1, 250, 295, 0, 1.45, 1, true);
    teeKivipaasi(8, 1, 1030, 290, 0, 1.45, 1, true);
    const Object roof = teeKivipaasi(9, 1, 640, 72, 0, 3.45, 1, true);
    teeKiinaLyhty(380, 164, 0, 1.7, roof);
    teeKiinaLyhty(900, 164, 0, 1.7, roof);
    teeKaarme(1, 6, 530, 262, 0, 2, false);
    teeKaarme(1, 6, 750, 262, 0, 2, false);
    teeSirkkeli(470, 700, 1.5, 0.04);
    teeSirkkeli(810, 700, 1.5, -0.04);
    teeKivipaasi(5, 1, 1150, 450, 0, 1, 1, true);

    objectives(Objective::Protect, [] {
        teePanda(195, 438, 0, 1.51);
        teePanda(110, 440, 0, 1.6);
        teePanda(1150, 390, 0, 2);
        teePanda(1080, 428, 0, 1.8);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(640, 780, 0, 1.1); });

    placeHeroes({310, 440}, {270, 370});
    teeMaali(950, 400);
    setTarget(1, "m>M");
}

/// The boathouse on the lake. The map piece is shut in behind a stone gate: flip the lever on the lantern beam to lift
/// it, ease the piece out from beside the dynamite, and carry it up clear of the torch and the saw over the pandas'
/// bridge.
void level4() {
    level.taustakuva = "kiina1";
    level.kaannatausta = true;
    setUp({.aika = 90, .aika2 = 70, .z = 0.4});

    const Object crag = teeTaustaPala(4, 320, 0, 0, 6, false);
    crag->scaleBy({1.7, 1});
    crag->setTint({90, 90, 90});
    teeVesi(2, 1, 640, 870, 0, 4.555);
    teeKala(1, 700, 760, 0, 0.8);

    // The quay, and the lantern post.
    teeKivipaasi(4, 1, 60, 720, 0, 2.5, 1, true);
    teeKivipaasi(5, 1, 160, 740, 0, 2.5, 1, true);
    teeKivipaasi(5, 1, 60, 600, 0, 1, 1, true);
    teeKivipaasi(8, 1, 180, 510, 0, 1.5, 1, true);
    const Object string = teeKivipaasi(9, 1, 200, 308, 0, 1.6, 1, true);
    for (const double x : {50, 115, 245, 310, 370}) {
        teeKiinaLyhty(x, 369, 0, 1.5, string);
    }
    teeKiinaSilta(340, 640, 0, 1, 1);

    // The boathouse, with its gate on the left.
    teeKivipaasi(9, 1, 692, 517, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 679, 676, 0, 1.2, 1, true);
    teeKivipaasi(4, 1, 800, 600, 0, 1.65, 1, true);
    teeKivipaasi(8, 1, 810, 407, 0, 1.25, 1, true, true);
    teeSoihtu(2, 850, 430, 0, 1.5);
    const Object gate = withType(BodyType::Static, teePolkky(2, 548, 552, 90, 1.1));
    teeVipu(LeverAction::Move, gate, 330, 282, 0, 1.5, 548, 450, 2000);

    // The pandas' bridge, on two piers.
    teeKivipaasi(4, 1, 890, 701, 0, 1.6, 1, true);
    teeKivipaasi(4, 1, 1190, 701, 0, 1.6, 1, true);
    teeKivipaasi(4, 1, 1250, 700, 0, 2, 1, true);
    teeKiinaSilta(1040, 600, 0, 0.8, 0.8, true);
    teeSirkkeli(1010, 390, 3, 0.08);
    teeSuupala(1, 1085, 560, 0, 0.9);
    teeSuupala(4, 610, 488, 0, 0.9);

    objectives(Objective::Protect, [] {
        teePanda(1005, 552, 0, 2.394);
        teePanda(340, 600, 0, 2);
        teePanda(60, 552, 0, 1.893);
        teePanda(1250, 582, 0, 2.1);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(650, 640, 0, 0.7); });
    teeDynamiitti(740, 640, 0, 1.3, 400);

    placeHeroes({130, 650}, {100, 570});
    teeMaali(1180, 210);
    setTarget(1, "m>M");
}

} // namespace ronkoland::chapter03
