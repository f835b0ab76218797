#include "chapters/episode101/levels.hpp"

namespace ronkoland::episode101 {
namespace {

Object ground(int kind, double x, double y, double rotation, double scale, int flip = 0) {
    return tinted(kGrey, teeMaata(kind, 1, x, y, rotation, scale, flip));
}

} // namespace

/// For points by a flooded grave: seven zombie calves graze on the two banks of a pool, the bigger the later, and
/// each is worth more the bigger it is. The heroes start side by side on a balcony by the goal; a chainsaw lies on
/// each bank, and whoever is nearer a calf when it falls scores it.
void level31() {
    graveyard({.aika = 80, .aika2 = 80, .z = 0.6}, true);

    teeHauta(1, 470, 630, -6, 0.45, 0.45, 1, true);
    teeHauta(2, 1080, 600, 4, 0.4, 0.4, -1, true);
    teePuu(3, 1, 700, 20, 0, 0.9, 1);
    tinted(kGrey, teePuu(2, 1, 1245, 520, 0, 1, -1));

    // The banks and the pool's basin between them.
    ground(1, 250, 800, 0, 2.2, 0);
    ground(1, 1060, 800, 0, 2.3, 1);
    ground(2, 660, 900, 0, 1.6, 0);
    teeVesi(2, 1, 655, 770, 0, 0.75);

    // The balcony on its post and its stilt, by the goal.
    slab(9, 180, 330, 0, 0.95);
    slab(8, 25, 470, 0, 1.6);
    teeBambu(3, 320, 530, 0, 2.9, true);
    teeBambu(3, 1195, 610, 16, 1.7, true);

    // A fallen pillar on the far bank, and a headstone on its plinth.
    slab(8, 830, 712, 90, 0.5, true);
    slab(9, 1010, 712, 0, 0.3);
    teeHauta(3, 1010, 650, -3, 0.5, 0.5, 1, false);
    slab(5, 1170, 690, 8, 0.5);

    zombies(Objective::Destroy, 60, [] {
        worth(1000, teePikkuNorsu(1, 190, 680, 0, 1.1, 1));
        worth(1200, teePikkuNorsu(1, 920, 620, 0, 1.2, 1));
        worth(1400, teePikkuNorsu(1, 130, 670, 0, 1.3, 1));
        building.zvauhti = 100;
        worth(1600, teePikkuNorsu(1, 1000, 650, 0, 1.4, 1));
        worth(1800, teePikkuNorsu(1, 1180, 640, 0, 1.5, 1));
        worth(2000, teePikkuNorsu(1, 860, 640, 0, 1.6, 1));
        worth(1400, teePikkuNorsu(1, 250, 680, 0, 1.3, 1));
    });
    teeMoposaha(2, 420, 700, 0, 0.5);
    teeMoposaha(2, 920, 660, 0, 0.5, -1);

    placeHeroes({90, 280}, {290, 280});
    baitTheHeroes();
    teeMaali(190, 150);
    setTarget(7, "qhQ");
}

/// For points in a ruined chapel, against seven quick zombie monkeys that leap at whoever is nearer. The first hero
/// starts by the goal on the left and the second under the broken roof in the middle; one chainsaw lies on a shelf
/// high on the right and the other on the floor down on the left, so each has a long way to a blade.
void level32() {
    graveyard({.aika = 80, .aika2 = 80, .z = 0.5}, true);

    teeHauta(2, 470, 640, 5, 0.4, 0.4, 1, true);
    teeHauta(3, 820, 650, -4, 0.45, 0.45, -1, true);
    ground(1, 230, 805, 0, 2.8, 0);
    ground(1, 1050, 805, 0, 2.8, 1);
    ground(2, 640, 805, 0, 1.5, 0);

    // The ledge by the goal, and the broken roof hanging over the middle.
    slab(9, 150, 390, 0, 0.75);
    slab(8, 40, 560, 0, 1.3);
    slab(8, 565, 95, 0, 0.9, true);
    slab(9, 640, 190, 0, 0.6);
    // The high shelf on the right, on its pillar.
    slab(9, 1110, 310, 0, 0.75);
    slab(8, 1230, 520, 0, 1.5);
    // The chapel's fallen stones.
    slab(4, 560, 700, 0, 0.6);
    slab(1, 900, 705, 0, 0.6);
    slab(5, 960, 700, 12, 0.45);
    slab(8, 330, 660, 0, 0.6);

    zombies(Objective::Destroy, 250, [] {
        worth(1000, teeApina(1, 580, 630, 0, 1.3));
        worth(1500, teeApina(1, 700, 720, 0, 1.5));
        worth(1300, teeApina(1, 840, 690, 0, 1.4));
        worth(1500, teeApina(1, 960, 660, 0, 1.5));
        worth(1700, teeApina(1, 1080, 680, 0, 1.6));
        worth(1500, teeApina(1, 1020, 700, 0, 1.5));
        worth(1300, teeApina(1, 1170, 690, 0, 1.4));
    });
    teeMoposaha(2, 1090, 290, 0, 0.5, -1);
    teeMoposaha(2, 150, 690, 0, 0.5);

    placeHeroes({130, 340}, {680, 140});
    baitTheHeroes();
    teeMaali(170, 240);
    setTarget(7, "qHQ");
}

/// A death match over a trench of saws: three saws turn along the bottom of the trench that splits the graveyard's
/// floor. The heroes start in shallow caves high in the two upper corners, where the quick zombies can't easily get at
/// them; a chainsaw lies on either bank, and four zombies leap at whoever is nearer. The first hurt, a bite included,
/// loses, and the goal lies sealed above the roof.
void level41() {
    graveyard({.aika = 99999, .aika2 = 99999, .z = 0.5});
    teeReunat(true, false, false, false);

    // The caves in the upper corners, each a ledge under an overhang of rock.
    ground(2, 110, 340, 0, 1.7, 1);
    ground(2, 1170, 340, 0, 1.7, 0);
    ground(2, 150, 150, 180, 2.1, 0);
    ground(2, 1130, 150, 180, 2.1, 1);
    // The graveyard's floor, split by a trench with three saws turning along its bottom.
    ground(1, 250, 800, 0, 3.1, 0);
    ground(1, 1030, 800, 0, 3.1, 1);
    teeSirkkeli(565, 800, 0.6, 0.06);
    teeSirkkeli(640, 790, 0.6, -0.06);
    teeSirkkeli(715, 800, 0.6, 0.06);
    tinted(kGrey, teePuu(2, 1, 40, 620, 0, 0.6, 1));
    tinted(kGrey, teePuu(4, 1, 470, 665, 0, 0.4, 1));
    tinted(kGrey, teePuu(2, 1, 1240, 620, 0, 0.6, -1));

    // A cane along the lip of each ledge, and one stuck in the ground among the zombies.
    teeBambu(2, 245, 265, 0, 0.9, true);
    teeBambu(2, 1035, 265, 0, 0.9, true);
    teeBambu(2, 790, 690, 4, 0.9, true);

    zombies(Objective::None, 250, [] {
        teePikkuNorsu(1, 310, 660, 0, 1.7, 1);
        teeApina(1, 400, 670, 0, 1.5);
        teePikkuNorsu(1, 970, 660, 0, 1.6, 1);
        teeApina(1, 880, 670, 0, 1.5);
    });
    teeMoposaha(2, 190, 680, 0, 0.45, -1);
    teeMoposaha(2, 1090, 680, 0, 0.45);

    placeHeroes({70, 260}, {1210, 260});
    baitTheHeroes();
    teeMaali(-100, -100);
    setTarget(7, "q+Q");
}

/// A death match in a crypt's hall, under a saw that turns in the middle of its floor. Each hero starts in an alcove
/// high in a wall, beside a chainsaw; boxes stand about the floor for cover, and a zombie calf and a zombie monkey hop
/// at whoever is nearer. The goal lies sealed beyond the roof.
void level42() {
    graveyard({.aika = 99999, .aika2 = 99999, .z = 0.7});

    teeTaustaPala(2, 0, 190, 90, 1.1, true);
    teeTaustaSeitti(1, 1190, 90, 0, 0.6);
    teeMaata(1, 1, 260, 800, 0, 2, 0);
    teeMaata(1, 1, 1020, 800, 0, 2, 1);
    teeSirkkeli(640, 790, 0.8, 0.06);
    teePuu(4, 1, 250, 620, 0, 0.45, 1);
    teePuu(4, 1, 1030, 625, 0, 0.4, -1);

    // The hall's walls, the alcoves in them, and the roof that seals the corner above.
    const auto stone = [](int kind, double x, double y, double rotation, double scale) {
        teeKivipaasi(kind, 1, x, y, rotation, scale, 1, true);
    };
    stone(8, 15, 330, 0, 2.2);
    stone(8, 1265, 330, 0, 2.2);
    stone(9, 150, 360, 0, 0.6);
    stone(9, 1130, 360, 0, 0.6);
    stone(9, 150, 235, 0, 0.6);
    stone(9, 1130, 235, 0, 0.6);
    stone(9, 60, -10, 0, 1);

    teeLaatikko(470, 690, 0, 0.9, true, true);
    teeLaatikko(810, 690, 0, 0.9, true, true);
    teeLaatikko(170, 675, 0, 0.8);
    teeLaatikko(1110, 675, 0, 0.8);
    teeLaatikko(1110, 610, 0, 0.7);

    zombies(Objective::None, 200, [] {
        teePikkuNorsu(1, 380, 650, 0, 1.7, 1);
        teeApina(1, 900, 650, 0, 1.5);
    });
    teeMoposaha(2, 200, 330, 0, 0.35, -1);
    teeMoposaha(2, 1080, 330, 0, 0.35);

    placeHeroes({90, 310}, {1170, 310});
    baitTheHeroes();
    teeMaali(-100, -100);
    setTarget(7, "q+Q");
}

} // namespace ronkoland::episode101
