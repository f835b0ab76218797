#include "chapters/episode101/levels.hpp"

#include "chapters/set_pieces/hanging_lantern.hpp"

namespace ronkoland::episode101 {

/// The first night: fly over to the shelf, take the chainsaw and cut down the three zombies that shuffle about the
/// graves. They are slow and hop only a little, towards you.
void level1() {
    graveyard({.aika = 50, .aika2 = 40, .z = 1});

    teeTaustaSeitti(1, 95, 95, 0, 0.9, true);
    teeHauta(3, 300, 640, 0, 0.4, 0.4, 1, true);
    teeHauta(1, 540, 660, -4, 0.45, 0.45, 1, true);
    teeHauta(2, 1150, 605, 3, 0.4, 0.4, -1, true);
    tinted(kGrey, teePuu(2, 1, 1275, 250, 0, 1.1, -1));
    tinted(kGrey, teeMaata(3, 1, 160, 720, 0, 1.9, 1));
    tinted(kGrey, teeMaata(1, 1, 700, 800, 0, 1.6, 0));
    tinted(kGrey, teeMaata(3, 1, 1200, 700, 0, 2.5, 0));

    // The ledge where the first hero starts, and the shelf with the saw.
    tinted(kGrey, teeBambu(3, 150, 520, 0, 1.2, true));
    tinted(kGrey, teeBambu(2, 150, 390, 90, 1.7, true));
    tinted(kGrey, teeKivipaasi(8, 1, 25, 640, 4, 0.5, 1, true));
    tinted(kGrey, teeKivipaasi(9, 1, 1060, 600, 0, 0.85, 1, true));
    tinted(kGrey, teeKivipaasi(5, 1, 85, 655, 10, 0.35, 1, true));
    const Object holder = tinted(kGrey, teeKivipaasi(2, 1, 860, 10, 180, 0.6, 1, true));
    hangLantern({860, 40}, {.power = 1, .light = 0.65, .scale = 1, .links = 7, .linkScale = 0.7}, holder);
    teeHauta(3, 800, 655, 22, 0.36, 0.36, 1, false);

    zombies(Objective::Destroy, 40, [] {
        teePikkuNorsu(1, 420, 690, 0, 1.5, 1);
        teeApina(1, 560, 700, 0, 1.3);
        teeApina(1, 680, 690, 0, 1.2);
    });
    teeMoposaha(2, game.tuplapeli ? 900 : 1000, 555, 0, 0.4);

    placeHeroes({140, 330}, {1160, 500});
    baitTheHeroes();
    teeMaali(640, 220);
    setTarget(3, "hHH");
}

/// A hollow between two bamboo perches. The chainsaw lies in the middle of it, where three zombie zebras graze;
/// they leap far, so snatch it between their leaps.
void level2() {
    graveyard({.aika = 60, .aika2 = 50, .z = 0.8}, true);

    teeTaustaSeitti(1, 1185, 95, 0, 0.8);
    tinted(kGrey, teePuu(2, 1, -5, 395, 0, 1, 1));
    tinted(kGrey, teePuu(2, 1, 1290, 390, 0, 0.95, -1));
    tinted(kGrey, teePuu(4, 1, 470, 520, 0, 0.6, 1));
    tinted(kGrey, teePuu(3, 1, 800, -40, 180, 0.8, 1));
    tinted(kGrey, teeMaata(3, 1, 140, 735, 0, 1.8, 1));
    tinted(kGrey, teeMaata(1, 1, 640, 800, 0, 1.5, 0));
    tinted(kGrey, teeMaata(3, 1, 1140, 735, 0, 1.8, 0));
    tinted(kGrey, teeMaata(2, 1, 400, 810, 0, 1.2, 1));
    tinted(kGrey, teeMaata(2, 1, 900, 810, 0, 1.2, 0));
    tinted(kGrey, teeMaata(1, 1, 640, 850, 0, 2.4, 0));

    // The perches where the heroes start.
    tinted(kGrey, teeBambu(3, 125, 510, 0, 1.8, true));
    tinted(kGrey, teeBambu(2, 125, 330, 90, 1.6, true));
    tinted(kGrey, teeBambu(3, 1155, 510, 0, 1.8, true));
    tinted(kGrey, teeBambu(2, 1155, 330, 90, 1.6, true));

    zombies(Objective::Destroy, 50, [] {
        teeSeepra(430, 660, 0, 0.6);
        teeSeepra(820, 660, 0, 0.7);
        teeSeepra(980, 670, 0, 0.6);
    });
    teeMoposaha(2, 680, 690, 0, 0.5);

    placeHeroes({130, 290}, {1150, 290});
    baitTheHeroes();
    teeMaali(1000, 190);
    setTarget(3, "iii");
}

} // namespace ronkoland::episode101
