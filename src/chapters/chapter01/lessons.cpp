#include "chapters/chapter01/guides.hpp"
#include "chapters/chapter01/levels.hpp"

namespace ronkoland::chapter01 {

/// Take off: over two boxes and up to the goal above the ledge. Nothing here can hurt.
void level1() {
    level.ohjeistus = 1;
    setUp({.aika = 50, .aika2 = 50, .z = 1});

    teePuu(1, 1, 1215, 275, 0, 1.15, -1);
    teeMaata(4, 1, 1130, 624, 0, 2.8, 1);
    teeMaata(3, 1, 1040, 768, 0, 1.9, 1);
    teeMaata(1, 1, 640, 796, 0, 1.5, 0);
    teeMaata(3, 1, 215, 743, 0, 1.9, 1);
    teePuu(3, 1, 640, -25, 0, 0.85, 1);
    teeOhjekyltti(1, 1, 815, 624, 0, 0.8, -1, 1);
    retagged(Tyyppi::Laatikko, teeLaatikko(610, 661, 0, 1.2));
    retagged(Tyyppi::Laatikko, teeLaatikko(614, 602, 0, 1));

    placeHeroes({390, 659}, {225, 659});
    teeMaali(985, 345);
    showPauseHint();
    setTarget(0, ">M");
}

/// Three bananas, each a little higher than the last. The third lies under a spear, so come in low.
void level2() {
    level.ohjeistus = 7;
    setUp({.aika = 60, .aika2 = 50, .z = 1});

    teePuu(2, 1, 1250, 276, 0, 0.8, -1);
    teeMaata(1, 1, 1220, 634, -4, 1.45, 1);
    teeMaata(2, 1, 1060, 777, 0, 1.7, 0);
    teeMaata(3, 1, 640, 783, 0, 1.7, 0);
    teeMaata(3, 1, 170, 749, 0, 1.75, 1);
    teePuu(3, 1, 1060, -5, 0, 0.95, -1);

    // A perch for the second banana.
    teeBambu(3, 810, 580, 0, 1.15, true);
    teeBambu(2, 810, 447, 90, 1.3, true);
    teeKeihas(1093, 125, 97, 0.62, true);
    teeOhjekyltti(1, 1, 545, 680, 0, 0.7, -1, 1);

    std::array<Object, 3> bananas;
    objectives(Objective::Destroy, [&] {
        bananas = {teeSuupala(1, 690, 679, 0, 0.506), teeSuupala(1, 810, 404, 0, 0.524),
                   teeSuupala(1, 1085, 521, 0, 0.6)};
    });

    placeHeroes({330, 669}, {170, 666});
    for (const Object banana : bananas) {
        guideRing(banana);
    }
    teeMaali(430, 300);
    showPauseHint();
    setTarget(3, "bbb");
}

/// The first parcel: pick it off the knoll and carry it over the hollow, low enough to clear the thorny overhang.
void level3() {
    level.ohjeistus = 3;
    setUp({.aika = 60, .aika2 = 50, .z = 1});
    teeReunat(true, false, false, false);

    teePuu(1, 1, 1290, 384, 0, 1.3, -1);
    teeMaata(4, 1, 1190, 727, 0, 2.4, 1);
    teeMaata(3, 1, 830, 818, 0, 1.9, 0);
    teeMaata(3, 1, 231, 742, 0, 2.2, 1);
    teeMaata(1, 1, 840, 45, 0, 1.7, 2);
    teePiikit(790, 179, 178, 1, true);

    objectives(Objective::Deliver, [] { teePaketti(1, 505, 641, 0, 0.9); });

    placeHeroes({320, 649}, {150, 616});
    teeMaali(1060, 450);
    guideArrow({750, 450}, {0.9, 0.9}, 0, 0.7);
    showPauseHint();
    setTarget(1, "p>M");
}

/// A monkey is stuck in a treetop, and two spears stand in the ditch on the way home. A live load hangs lower than
/// you think.
void level4() {
    setUp({.aika = 60, .aika2 = 60, .z = 1});
    teeReunat(true, false, false, false);

    teePuu(1, 1, 470, 543, 0, 0.95, 1);
    teePuu(2, 1, 1270, 284, 0, 0.8, -1);
    teeMaata(1, 1, 790, 856, 0, 1.3, 0);
    teeMaata(4, 1, 1150, 730, 0, 3.1, 1);
    teeMaata(3, 1, 1130, 792, 0, 1.5, 0);
    teeMaata(3, 1, 290, 775, 0, 2.15, 0);
    teeKeihas(727, 730, -95, 0.6, true);
    teeKeihas(805, 711, -86, 0.6, true);
    teeOhjekyltti(2, 1, 1010, 501, 0, 0.75, -1, 1);

    objectives(Objective::Deliver, [] { teeApina(1, 470, 365, 0, 1.25); });

    placeHeroes({130, 684}, {110, 400});
    if (game.tuplapeli) {
        teeBambu(2, 100, 445, 90, 2, true);
    }
    teeMaali(1120, 330);
    guideArrow({750, 450}, {1, 1}, 0, 0.7);
    setTarget(1, "A>M");
}

/// The view widens: one monkey on a crag, one on the roof of a rickety hut, and a bed of spikes to cross with each.
void level5() {
    level.ohjeistus = 2;
    setUp({.aika = 80, .aika2 = 60, .z = 0.6});
    teeReunat(true, false, false, false);

    teePuu(1, 1, 45, 269, 0, 1.33, 1);
    teePuu(1, 1, 1250, 145, 0, 1, -1);
    teeMaata(1, 2, 1290, 556, -80, 2.5, 0);
    teeMaata(4, 2, 1130, 350, 0, 3.5, 1);
    teeMaata(1, 2, 560, 821, 0, 1.83, 0);
    teeMaata(3, 1, 1230, 772, 0, 2.5, 0);
    teeMaata(3, 1, 880, 772, 0, 2.5, 1);
    teeMaata(3, 1, 130, 753, 0, 3.17, 1);
    teeMaata(4, 1, 70, 521, 0, 3.67, 0);

    // The village, behind its fence.
    teeOlkiMaja(4, 980, 508, 0, 1.33);
    teeOlkiMaja(1, 735, 614, 0, 1.33);
    teePiikit(540, 730, 2, 1.42, true);
    teeBambu(2, 445, 675, -4, 1.5, true);
    teeBambu(2, 648, 690, 4, 1.5, true);
    teeSuupala(4, 1010, 197, 0, 0.667);

    objectives(Objective::Deliver, [] {
        teeApina(1, 1110, 199, 0, 1.5);
        teeApina(1, 980, 428, 0, 1.5);
    });

    placeHeroes({320, 681}, {215, 681});
    teeMaali(350, 400, 1.3);
    guideArrow({730, 180}, {0.5, 0.5}, -10, 0.5);
    guideArrow({630, 350}, {0.5, -0.5}, 50, 0.5);
    setTarget(2, "AA>M");
}

} // namespace ronkoland::chapter01
