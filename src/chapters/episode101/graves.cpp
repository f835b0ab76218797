#include "chapters/episode101/levels.hpp"

#include "chapters/set_pieces/hanging_lantern.hpp"

namespace ronkoland::episode101 {
namespace {

constexpr Color kGrey{150, 150, 150};

} // namespace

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

} // namespace ronkoland::episode101
