#include "chapters/episode102/levels.hpp"

namespace ronkoland::episode102 {

/// The lever that lifts the bar from the goal's door is shut in a cellar, and the armoured sticks lie among the
/// presents, far from its lock. Lift the reindeer away from the cellar door and carry the sticks to it before you press
/// the detonator: the blast cuts the lock, which drops onto the lever.
void level6() {
    level.taustakuva = "taivas2";
    setUp({.aika = 80, .aika2 = 60, .z = 1});
    teeReunat(true, true, true, true);
    if (game.tuplapeli) {
        teePolkky(2, 290, 170, 0, 0.65, true);
    }
    teeIlmasto(Weather::Lumisade);

    // The cellar under the bank at the left. Its door leans in on its lock, which hangs over the lever.
    teeMaata(6, 3, 160, 470, 0, 1.7, 1);
    teeMaata(1, 3, 330, 900, -5, 2.4, 0);
    teeLuukku(1, 330, 735, -118, 0.4, 1, false, true, 0, false, false, false, -58, -70);
    // The goal's pocket at the right, and the bar across its mouth.
    teeKivipaasi(9, 3, 1170, 470, 0, 0.9, 1, true);
    teeKivipaasi(9, 3, 1170, 745, 0, 0.9, 1, true);
    const Object bar = teePolkky(2, 1060, 505, 90, 0.65, true);
    teeVipu(LeverAction::Turn, bar, 235, 728, -60, 0.9, 170, 0, 1000);
    teeMaata(1, 3, 1000, 900, 0, 2.4, 1);
    teeMaata(3, 3, 1275, 175, 0, 0.8, 1);
    teeMaata(4, 3, 80, 700, -80, 0.6, 0);
    teeMaata(3, 3, 120, 185, 0, 1.2, 0);
    teeKuusi(45, 305, 0, 1.7);

    // The sticks among the presents, and the detonator on the crag above the goal.
    teeDynamiitti(600, 752, 0, 1, {}, true);
    teeDynamiitti(705, 748, 0, 1.3, {}, true);
    teeRajaytin(1225, 105, 0, 0.35);

    objectives(Objective::Protect, [] { reindeer({430, 690}, 0, 0.5); });
    objectives(Objective::Deliver, [] {
        present(1, {805, 738}, 0, 0.5, kApricot);
        present(2, {890, 703}, 0, 0.8, kTeal);
    });

    placeHeroes({190, 110}, {400, 115});
    teeMaali(1135, 620);
    setTarget(2, "2P");
}

} // namespace ronkoland::episode102
