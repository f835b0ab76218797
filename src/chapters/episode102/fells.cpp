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
        present(2, {610, 735}, 0, 0.8, kPink);
        present(3, {690, 730}, 0, 0.5, kLime);
    });

    placeHeroes({250, 520}, {150, 510});
    teeMaali(1070, 330);
    setTarget(2, "2P");
}

/// Four presents lie in a heap on the hill. The belt and the lift haul them up, and the paddle wheel at the top knocks
/// them into the goal: the boxes ride well, but the sacks tumble off the cleats, so carry those up past the slow saw.
void level2() {
    level.taustakuva = "taivas2";
    setUp({.aika = 90, .aika2 = 80, .z = 1});
    teeIlmasto(Weather::Lumisade);

    teeMaata(1, 3, 250, 760, 0, 1.7, 0);
    teeMaata(2, 3, 960, 905, 0, 2.2, 0);
    teeMaata(1, 3, 1345, 420, -90, 1.4, 0);
    teeMaata(4, 3, 480, 15, 180, 1.6, 0);
    teeKuusi(110, 560, 0, 1.7);
    teePiikit(500, 105, 180, 1.4, true);

    // The belt hands the presents to the lift, from a chock at the foot of the hill.
    teeLiukuhihna(760, 712, 0, 0.8, 1, BeltEnd::None, BeltEnd::None, 1);
    building.onNostin = true;
    teeLiukuhihna(1235, 690, -90, 0.7, 1, BeltEnd::None, BeltEnd::Gear, 1);

    // The slow saw turns in the tip of an icy crag that hangs down beside the goal.
    teeMaata(4, 3, 915, 125, -10, 2.6, 0);
    teeSirkkeli(819, 300, 1, 0.01);
    teeKivipaasi(3, 3, 610, 690, 0, 0.5, 1, true);

    objectives(Objective::Deliver, [] {
        present(2, {180, 605}, 0, 0.8, kTeal);
        present(1, {260, 630}, 0, 0.6, kApricot);
        present(1, {225, 570}, 0, 0.5, kLilac);
        present(2, {330, 600}, 0, 0.8, kLemon);
    });

    placeHeroes({420, 580}, {520, 580});
    teeMaali(1090, 290);
    setTarget(4, "4P");
}

} // namespace ronkoland::episode102
