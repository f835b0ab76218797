#include "chapters/chapter01/levels.hpp"

namespace ronkoland::chapter01 {

/// Bath time is over. The small calves are near; the two big ones, worth the most, are in the middle of the pool.
void level31() {
    setUp({.aika = 80, .aika2 = 80, .z = 0.5});
    teeReunat(true, true, false, true);

    teeVesi(2, 1, 640, 766, 0, 1.9);
    teeMaata(1, 1, 640, 902, 0, 3.8, 0);
    teeMaata(3, 1, -70, 726, 0, 5.4, 1);
    teeMaata(3, 1, 1350, 726, 0, 5.4, 0);
    teeMaata(4, 1, 100, 491, 0, 4.4, 0);
    teeMaata(4, 1, 1180, 491, 0, 4.4, 1);
    teeMaata(4, 1, 640, 492, 0, 2.6, 0);
    teePalmu(25, 336, 5, 3);
    teePalmu(1255, 336, -5, 3);
    teePalmu(345, 644, 10, 2.6);
    teePalmu(935, 644, -10, 2.6);
    teePalmu(565, 404, -8, 2);
    teeSuupala(4, 720, 391, 0, 0.6);

    objectives(Objective::Deliver, [] {
        worth(2200, teePikkuNorsu(1, 545, 690, 0, 2.2));
        worth(2200, teePikkuNorsu(2, 715, 690, 0, 2.2));
        worth(1300, teePikkuNorsu(2, 110, 345, 0, 1.3));
        worth(1300, teePikkuNorsu(1, 200, 357, 0, 1.3));
        worth(1300, teePikkuNorsu(1, 1155, 346, 0, 1.3));
        worth(1300, teePikkuNorsu(2, 1065, 357, 0, 1.3));
        worth(1200, teePikkuNorsu(1, 635, 399, 0, 1.2));
        worth(1000, teePikkuNorsu(1, 265, 639, 0, 1.2));
        worth(1000, teePikkuNorsu(2, 1000, 639, 0, 1.2));
    });

    placeHeroes({150, 634}, {1100, 634});
    teeMaali(640, 140, 1.4);
    setTarget(9, "qnQ");
}

/// The post has spilt all over the island. The goal hangs between two snakes, and every bite costs.
void level32() {
    setUp({.aika = 80, .aika2 = 80, .z = 0.5});

    teeVesi(2, 1, 640, 852, 0, 2.7);
    teePuu(2, 1, 15, 424, 0, 1.24, 1);
    teePuu(2, 1, 1265, 424, 0, 1.24, -1);
    teeMaata(1, 1, 640, 932, 0, 4.8, 0);
    teeMaata(3, 1, -275, 707, 0, 6.2, 1);
    teeMaata(3, 1, 1555, 707, 0, 6.2, 0);
    teeMaata(3, 1, 640, 733, 0, 3.8, 0);
    teePuu(3, 1, 640, 10, 0, 2.2, 1);
    teeKaarme(1, 6, 465, 196, 0, 1.4, false);
    teeKaarme(1, 7, 815, 216, 0, 1.3, false);
    teeKeihas(668, 639, -90, 0.84, true);
    teeKeihas(342, 679, -115, 0.84, true);
    teeKeihas(938, 679, -65, 0.84, true);
    teePalmu(215, 628, 10, 2.6);
    teePalmu(1065, 628, -10, 2.6);
    teePalmu(935, 642, 6, 2);

    objectives(Objective::Deliver, [] {
        worth(1600, teePaketti(1, 590, 645, 0, 1.6));
        worth(1400, teePaketti(1, 760, 619, 0, 1.5));
        worth(1400, teePaketti(1, 500, 650, 0, 1.4));
        worth(1400, teePaketti(1, 850, 621, 0, 1.4));
        worth(1400, teePaketti(1, 410, 650, 0, 1.384));
        worth(1300, teePaketti(1, 760, 560, 0, 1.3));
        worth(800, teePaketti(2, 455, 602, 0, 0.8));
        worth(800, teePaketti(2, 850, 574, 0, 0.8));
        worth(800, teePaketti(2, 590, 594, 0, 0.8));
    });

    placeHeroes({100, 604}, {1150, 604});
    teeMaali(640, 270, 1.4);
    setTarget(9, "qpQ");
}

/// A duel in the village: a spear for one, an axe for the other, and three spiked roofs for whoever is strong enough.
void level41() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});
    teeReunat(true, false, false, false);

    teeTaustaPala(5, 0, -340, 180, 2.6, true);
    teePuu(2, 1, 30, 464, 0, 1.4, 1);
    teePuu(2, 1, 1250, 467, 0, 1.4, -1);
    teeMaata(3, 2, 760, 767, 0, 3, 0);
    teeMaata(3, 1, 220, 768, 0, 3.8, 1);
    teeMaata(3, 1, 1067, 763, 0, 3.4, 0);
    teeMaata(1, 2, 640, -5, 0, 3.4, 2);

    // A weapon on a shelf for each.
    teeKivipaasi(9, 1, 270, 400, 0, 0.8, 1, true);
    teeBambu(3, 270, 570, 0, 2.9, true);
    teeKivipaasi(9, 1, 1010, 400, 0, 0.8, 1, true);
    teeBambu(3, 1010, 570, 0, 2.9, true);
    teeKeihas(270, 388, 0, 0.9);
    teeKirves(1010, 374, 0, 1.3, -1);
    teeKaarme(1, 8, 480, 261, 0, 1.5, false);
    teeKaarme(1, 10, 800, 247, 0, 1.36, false);

    building.teepiikkei = true;
    teeOlkiMaja(1, 385, 616, 0, 1.7);
    building.teepiikkei = true;
    teeOlkiMaja(1, 655, 626, 0, 1.7);
    building.teepiikkei = true;
    teeOlkiMaja(1, 895, 604, 0, 1.7);

    placeHeroes({130, 671}, {1120, 674});
    teeMaali(640, -150);
    setTarget(0, "q+Q");
}

/// One club on a rock, in the middle of a pit of crocodiles and spikes. Race for it, or wait for the other to slip.
void level42() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});

    teeTaustaPala(5, 0, 290, 0, 2.4, true);
    teePuu(1, 1, 20, 314, 0, 1.3, 1);
    teePuu(1, 1, 1260, 314, 0, 1.3, -1);
    teeMaata(1, 1, -20, 660, 86, 2.8, 2);
    teeMaata(1, 1, 1300, 660, -86, 2.8, 3);
    teeMaata(3, 1, 380, 798, 0, 3.4, 1);
    teeMaata(3, 1, 900, 798, 0, 3.4, 0);
    teeMaata(4, 1, 90, 591, 0, 4.4, 0);
    teeMaata(4, 1, 1190, 591, 0, 4.4, 1);
    teeMaata(2, 1, 200, -45, 0, 3.2, 2);
    teeMaata(2, 1, 1080, -45, 0, 3.2, 3);
    teeMaata(1, 1, 640, 10, 0, 3.6, 2);
    teeKivi(1, 640, 715, -14, 1.2, true);
    teeNuija(660, 645, -90, 1);
    teeBambu(2, 290, 455, 70, 2, true);
    teeBambu(2, 990, 455, -70, 2, true);
    teePiikit(640, 142, 180, 1.8, true);
    teePiikit(475, 738, 0, 1.2, true);
    teePiikit(805, 738, 0, 1.2, true);
    teeKroko(190, 704, 0, 1, -1);
    teeKroko(345, 704, 0, 1, 1);
    teeKroko(935, 704, 0, 1, -1);
    teeKroko(1090, 704, 0, 1, 1);

    placeHeroes({150, 450}, {1100, 454});
    teeMaali(640, -150);
    setTarget(0, "q+Q");
}

} // namespace ronkoland::chapter01
