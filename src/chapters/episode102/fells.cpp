#include "chapters/episode102/levels.hpp"

namespace ronkoland::episode102 {

/// The presents have sunk under the ice of a pond, and a stick of dynamite lies on the ice beside a reindeer. Carry
/// the reindeer clear before you press the detonator.
void level1() {
    level.taustakuva = "taivas2";
    setUp({.aika = 80, .aika2 = 70, .z = 1});
    teeIlmasto(Weather::Lumisade);

    // The pond, frozen over between its banks.
    teeVesi(1, 2, 660, 835, 0, 1.2);
    teeMaata(1, 3, 660, 925, 0, 2.2, 0);
    teeMaata(1, 3, 152, 725, -2, 1.6, 0);
    teeMaata(1, 3, 1168, 725, 0, 1.6, 1);
    teeMaata(3, 3, 1240, 560, 0, 1.5, 1);
    teeKuusi(60, 537, 0, 1.7);
    teeKuusi(330, 572, 0, 1.4);
    teeKuusi(955, 580, 0, 1.6);
    teeKuusi(1235, 428, 0, 1.7);

    // The detonator on its crag, far from the stick.
    teeMaata(4, 3, 120, 300, 0, 1.5, 0);
    teeRajaytin(185, 185, 0, 0.4);
    teeDynamiitti(690, 612, 0, 0.9);

    objectives(Objective::Protect, [] { reindeer({570, 585}, 0, 0.5); });
    objectives(Objective::Deliver, [] {
        present(2, {590, 735}, 0, 0.8, kPink);
        present(3, {725, 730}, 0, 0.5, kLime);
    });

    placeHeroes({250, 520}, {150, 510});
    teeMaali(1070, 330);
    setTarget(2, "2P");
}

} // namespace ronkoland::episode102
