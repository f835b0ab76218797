#include "chapters/chapter01/levels.hpp"

namespace ronkoland::chapter01 {

/// The mill in the quarry: two parcels ride a belt towards a saw. Be quick, or fish for them right beside the blade.
void level11() {
    setUp({.aika = 70, .aika2 = 50, .z = 0.4, .turned = true});

    teeTaustaPala(2, 360, 0, -90, 6.25, true);
    teeVesi(2, 1, 1229, 400, -90, 2.75);
    teeVesiputous(930, 730, 0, 0.8, false, true);
    teeMaata(1, 2, 1382, 400, -90, 5.75, 0);
    teeMaata(1, 2, 1090, 835, -2, 4, 0);
    teeMaata(1, 2, 1090, -35, -178, 4, 1);
    teeMaata(2, 2, 560, 845, 0, 3.75, 0);
    teeMaata(2, 2, 560, -50, 180, 3.75, 1);
    teeMaata(3, 2, 309, 660, -90, 3.5, 1);
    teeMaata(4, 2, 410, 120, -90, 5, 1);
    teeMaata(4, 2, 990, 790, -90, 2.75, 0);
    teeKivipaasi(9, 1, 915, 200, -90, 1.88, 1, true);
    teePiikit(435, 160, 122, 1.75, true);
    teeLiukuhihna(760, 320, -90, 1.25, -1, BeltEnd::Gear, BeltEnd::Saw, 0.7);

    objectives(Objective::Deliver, [] {
        teePaketti(1, 731, 370, -90, 1.5, true);
        teePaketti(2, 733, 265, -90, 1.375);
    });

    placeHeroes({258, 570}, {258, 660});
    teeMaali(160, 350, 1.5);
    setTarget(2, "pp>M");
}

/// Three calves bob on a flood that is draining away, and under it stands a thicket of spears.
void level12() {
    setUp({.aika = 70, .aika2 = 50, .z = 0.5, .turned = true});

    const Object flood = teeVesi(1, 1, 1010, 400, -90, 4.957);
    teeVesiputous(1290, 400, 90, 1, false, false, true);
    teeVipu(LeverAction::Mover, flood, -100, 300, 0, 1, 1000, 0, 0, 3, 0);

    // The shaft, and the mouth of its drain.
    teePuu(1, 1, 210, 780, -90, 1.3, 1);
    teePuu(1, 1, 303, 20, -90, 1.1, -1);
    teeMaata(1, 1, 1080, 825, 0, 3, 2);
    teeMaata(2, 1, 1080, -25, 180, 3, 3);
    teeMaata(2, 1, 610, 830, 0, 3, 2);
    teeMaata(1, 1, 650, -30, 180, 3, 3);
    teeMaata(4, 1, 446, 710, -90, 4.6, 0);
    teeMaata(4, 1, 499, 50, -90, 3.6, 1);
    teeMaata(1, 1, 1352, 400, -90, 4.6, 0);
    layers.runkoGroup->insert(teeTaustaPala(3, 1000, 0, -90, 4, false));
    teeKeihas(1184, 586, 170, 1.16, true);
    teeKeihas(1146, 526, 174, 1.16, true);
    teeKeihas(1126, 465, 178, 1.16, true);
    teeKeihas(1111, 400, 180, 1.16, true);
    teeKeihas(1126, 335, -178, 1.16, true);
    teeKeihas(1146, 274, -174, 1.16, true);
    teeKeihas(1184, 214, -170, 1.16, true);

    objectives(Objective::Deliver, [] {
        teePikkuNorsu(1, 650, 570, -90, 1.8);
        teePikkuNorsu(2, 650, 400, -90, 1.8);
        teePikkuNorsu(1, 650, 230, -90, 1.8);
    });

    placeHeroes({304, 605}, {292, 690});
    teeMaali(240, 320, 1.4);
    setTarget(3, "nnn>M");
}

/// Three zebras at the watering hole, each with its own trouble: a crocodile, a snake, and a ledge under thorns. They
/// are heavy, and all legs.
void level13() {
    setUp({.aika = 80, .aika2 = 60, .z = 0.5});
    teeReunat(true, false, false, true);

    teeVesi(2, 1, 650, 772, 0, 1.6);
    teeMaata(1, 1, 640, 892, 0, 3.2, 0);
    teeMaata(3, 1, 65, 739, 0, 4.6, 1);
    teeMaata(3, 1, 1192, 744, 0, 4.2, 0);
    teeMaata(1, 2, 1335, 250, -88, 3.2, 0);
    teeMaata(4, 2, 1170, 441, 0, 4.4, 1);
    teeMaata(1, 2, 1050, -10, 0, 3, 2);
    teeMaata(4, 2, 560, 20, 0, 4.2, 2);
    teeKroko(700, 715, 0, 1.2, 1);
    teeKaarme(1, 8, 600, 277, 0, 1.4, false);
    teeKaarme(1, 6, 1030, 479, 0, 1.1, false);
    teePiikit(1010, 103, 180, 1.6, true);
    teePalmu(25, 649, 4, 3.6);
    teePalmu(1275, 643, -4, 1.8);
    teePalmu(430, 680, 14, 2.2);
    teeSuupala(1, 1190, 284, 0, 0.6);
    teeSuupala(1, 1130, 662, 0, 0.66);

    objectives(Objective::Deliver, [] {
        teeSeepra(320, 604, 0, 0.9);
        teeSeepra(960, 614, 0, 0.9);
        teeSeepra(1070, 248, 0, 0.9);
    });

    placeHeroes({190, 660}, {100, 660});
    teeMaali(250, 290, 1.5);
    setTarget(3, "zzz>M");
}

/// A bamboo tree house with snakes under its floors. The monkey is halfway down; the zebra is at the very bottom,
/// next to a crocodile.
void level14() {
    setUp({.aika = 80, .aika2 = 60, .z = 0.5, .turned = true});
    teeReunat(false, false, false, true);

    teePuu(1, 1, 167, 15, -90, 1, -1);
    teePuu(1, 1, 1126, 770, -90, 1.4, 1);
    teeMaata(1, 1, 640, 835, 0, 3.2, 2);
    teeMaata(2, 1, 830, -35, 180, 3.2, 3);
    teeMaata(3, 1, 1257, 180, -90, 3, 0);
    teeMaata(1, 1, 1301, 640, -90, 2.8, 1);
    teeMaata(4, 1, 376, 100, -90, 4.6, 1);
    teeOlkiMaja(5, 520, 660, -90, 2);
    teeOlkiMaja(5, 800, 140, 90, 2);
    teeKaarme(1, 10, 646, 630, -90, 1, false);
    teeKaarme(1, 12, 946, 170, -90, 1, false);
    teeKaarme(1, 8, 455, 185, -90, 1, false);
    teeKroko(1170, 160, -90, 1.2, 1);
    teeSuupala(1, 484, 670, -90, 0.7);

    objectives(Objective::Deliver, [] {
        teeApina(1, 766, 140, -90, 1.6);
        teeSeepra(1132, 520, -90, 0.9);
    });

    placeHeroes({234, 230}, {224, 140});
    teeMaali(220, 530, 1.5);
    setTarget(2, "Az>M");
}

/// The zebra run: three belts hand their passengers down, floor by floor, to the great saw. Catch each as it passes
/// under the goal.
void level15() {
    setUp({.aika = 80, .aika2 = 50, .z = 0.5, .turned = true});

    teeMaata(1, 1, 880, 855, 0, 3.8, 2);
    teeMaata(2, 1, 420, -60, 180, 4, 3);
    teeMaata(3, 1, 641, 760, -90, 2.2, 1);
    teeMaata(1, 1, 1331, 670, -90, 2.6, 0);
    teeLiukuhihna(300, 600, -90, 1, 1, BeltEnd::None, BeltEnd::Gear, 0.75);
    teeLiukuhihna(840, 180, -90, 1, -1, BeltEnd::None, BeltEnd::Gear, 0.9);
    teeLiukuhihna(1170, 510, -90, 1, 1, BeltEnd::Gear, BeltEnd::None, 1);
    teeSirkkeli(1290, 110, 3, 0.15);
    teeSuupala(1, 272, 470, -90, 0.66);
    teeSuupala(2, 812, 350, -90, 0.6);

    objectives(Objective::Deliver, [] {
        teeSeepra(230, 780, -90, 0.84);
        teeSeepra(230, 585, -90, 0.84);
        teeSeepra(770, 60, -90, 0.84);
    });

    placeHeroes({594, 640}, {554, 720});
    teeMaali(600, 370, 1.6);
    setTarget(3, "zzz>M");
}

} // namespace ronkoland::chapter01
