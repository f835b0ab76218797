#include "chapters/chapter01/levels.hpp"

namespace ronkoland::chapter01 {

/// Two calves have swum across the lagoon. Bring them back between the thorns above and the spears below.
void level6() {
    setUp({.aika = 80, .aika2 = 60, .z = 0.7});

    teeVesi(2, 1, 640, 741, 0, 1.29);
    teeMaata(1, 1, 640, 892, 0, 2.43, 0);
    teeMaata(3, 1, -105, 707, 0, 4.43, 1);
    teeMaata(3, 1, 1369, 714, 0, 4.29, 0);
    teeMaata(4, 1, 640, 90, 0, 4.86, 2);
    teePiikit(660, 308, 184, 1.36, true);
    teeKeihas(426, 669, -72, 0.86, true);
    teeKeihas(490, 687, -65, 0.79, true);
    teePalmu(1255, 605, -6, 3);
    teePalmu(30, 596, 6, 2.86);
    teeOlkiMaja(1, 1125, 531, 0, 1.21);
    teeSuupala(4, 345, 580, 0, 0.6);

    objectives(Objective::Deliver, [] {
        teePikkuNorsu(1, 950, 610, 0, 1.5);
        teePikkuNorsu(2, 760, 670, 0, 1.5);
    });

    placeHeroes({250, 598}, {130, 598});
    teeMaali(250, 340, 1.2);
    setTarget(2, "nn>M");
}

/// Down a gorge and up again, twice, keeping to the far side of each ledge and the snake that hangs from it.
void level7() {
    setUp({.aika = 65, .aika2 = 50, .z = 0.6, .turned = true});

    teePuu(1, 1, 189, 780, -90, 1.08, 1);
    teePuu(1, 1, 480, 20, -90, 1.08, -1);
    teeMaata(4, 1, 428, 680, -95, 4.17, 0);
    teeMaata(4, 1, 716, 80, -90, 3.83, 1);
    teeMaata(4, 1, 966, 730, -90, 3.5, 0);
    teeMaata(3, 1, 1257, 180, -90, 2.5, 1);
    teeMaata(1, 1, 1296, 650, -90, 2.33, 0);
    teeKaarme(1, 10, 520, 555, -90, 1.03, false);
    teeKaarme(1, 8, 798, 200, -90, 1.03, false);
    teeKaarme(1, 10, 1077, 630, -90, 1.03, false);
    teeOlkiMaja(1, 1122, 110, -90, 1.33);
    teeSuupala(4, 810, 650, -90, 0.7);

    objectives(Objective::Deliver, [] {
        teePikkuNorsu(1, 1174, 370, -90, 1.58);
        teePikkuNorsu(2, 571, 170, -90, 1.58);
    });

    placeHeroes({260, 580}, {92, 685});
    teeMaali(190, 280, 1.3);
    setTarget(2, "nn>M");
}

/// The goal lies in a hollow whose mouth two snakes guard. Slip down between them, or take the tip and clear the way
/// with the spear first. The left side is open sky, and a long fall.
void level8() {
    setUp({.aika = 70, .aika2 = 50, .z = 0.6, .turned = true});
    teeReunat(true, false, false, false);

    teePuu(1, 1, 628, 10, -90, 1.17, -1);
    teeMaata(1, 1, 1156, 830, -2, 2.5, 2);
    teeMaata(1, 1, 1156, -30, -178, 2.5, 3);
    teeMaata(3, 1, 372, 180, -90, 2.5, 0);
    teeMaata(4, 1, 866, 65, -90, 3.67, 1);
    teeMaata(4, 1, 900, 720, -90, 3.33, 0);
    teeMaata(1, 1, 1352, 400, -90, 3.83, 0);
    teeKaarme(1, 6, 962, 630, -90, 1, false);
    teeKaarme(1, 5, 917, 160, -90, 1, false);
    teeKeihas(1194, 621, -160, 0.75, true);
    teeKeihas(1201, 177, 162, 0.75, true);

    // The armoury.
    teeKeihas(770, 685, -90, 0.83);
    teeOhjekyltti(7, 1, 736, 690, -90, 1, -1, 1);
    teeLaatikko(713, 95, -90, 1.17, false, true);
    teeSuupala(1, 720, 180, -90, 0.6);
    teeNorsuPatsas(1, 232, 75, -90, 0.42, -1);
    teeOhjekyltti(8, 2, 225, 280, -90, 1, 1, 1)->scaleBy(1.5);

    objectives(Objective::Deliver, [] { teePikkuNorsu(2, 312, 180, -90, 1.58); });

    placeHeroes({311, 380}, {311, 280});
    teeMaali(1085, 395, 1.3);
    setTarget(1, "n>M");
}

/// One parcel lies between two crocodiles: swoop, don't land. The other has sunk in the pond.
void level9() {
    setUp({.aika = 60, .aika2 = 40, .z = 0.8});
    teeReunat(true, false, false, false);

    teeVesi(1, 1, 440, 760, 0, 1);
    teePuu(2, 1, 1270, 305, 0, 1.06, -1);
    teeMaata(1, 1, 440, 801, 0, 1.38, 0);
    teeMaata(3, 1, -267, 691, 0, 4.5, 1);
    teeMaata(3, 1, 1065, 712, 0, 3.88, 0);
    teePuu(3, 1, 720, 30, 0, 1.25, 1);
    teeKroko(740, 598, 0, 0.9, -1);
    teeKroko(1140, 552, 0, 0.9, 1);
    teeSuupala(2, 600, 599, 0, 0.425);

    objectives(Objective::Deliver, [] {
        teePaketti(1, 945, 590, 0, 1);
        teePaketti(2, 440, 693, 0, 0.938);
    });

    placeHeroes({180, 565}, {65, 565});
    teeMaali(330, 250, 1.1);
    setTarget(2, "pp>M");
}

/// A monkey naps on a parcel in the middle of the crocodile pool. Move the monkey somewhere dry before you take its
/// bed.
void level10() {
    setUp({.aika = 60, .aika2 = 40, .z = 0.5});

    teeVesi(2, 1, 640, 778, 0, 2.4);
    teePuu(2, 1, 30, 424, 0, 1.24, 1);
    teeMaata(4, 1, 675, 692, 0, 3, 0);
    teeMaata(1, 1, 630, 801, 90, 1.2, 2);
    teeMaata(1, 1, 640, 917, 0, 4.4, 0);
    teeMaata(3, 1, -215, 707, 0, 6.2, 1);
    teeMaata(3, 1, 1505, 712, 0, 6.2, 0);
    teeMaata(4, 1, 1215, 324, 0, 3.8, 1);
    teePalmu(1270, 190, -5, 2.4);
    teeKroko(430, 680, 0, 1.2, -1);
    teeKroko(800, 680, 0, 1.2, 1);
    teeKroko(900, 735, 0, 1.1, -1);
    teeKaarme(1, 6, 1105, 381, 0, 1.2, false);
    teeKeihas(289, 619, -70, 0.9, true);
    teeKeihas(1005, 668, -118, 0.9, true);
    teeSuupala(1, 1190, 188, 0, 0.66);
    teeSuupala(1, 1215, 602, 0, 0.66);

    objectives(Objective::Deliver, [] {
        teePaketti(1, 650, 569, 0, 1.36);
        teePaketti(1, 1110, 193, 0, 1.2);
        teePaketti(2, 1090, 599, 0, 1.2);
    });

    objectives(Objective::Protect, [] { teeApina(1, 650, 520, 0, 1.5); });

    placeHeroes({210, 604}, {120, 604});
    teeMaali(830, 370, 1.4);
    setTarget(3, "ppp>M");
}

} // namespace ronkoland::chapter01
