#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// A death match over the witch doctor's crocodile pool. Three crocodiles bask in a row on the stone causeway across
/// the pool, and over each floats its doll: sweep a doll at the other hero, and its crocodile runs at them after it.
/// Sweep it wide, and the crocodile goes into the deep water instead.
void level42() {
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});
    teeReunat(true, false, false, true);

    // The banks, the pool's walls and its floor, the causeway, and the canopy that hides the witch doctor's door.
    teeMaata(3, 1, 170, 690, 0, 2.6, 0);
    teeMaata(3, 1, 1110, 690, 0, 2.6, 1);
    teeKivipaasi(9, 1, 392, 730, 90, 0.6, 1, true);
    teeKivipaasi(9, 1, 888, 730, 90, 0.6, 1, true);
    teeKivipaasi(9, 1, 640, 812, 0, 1.8, 1, true);
    teeVesi(1, 1, 640, 945, 0, 2.75);
    teeKivipaasi(9, 1, 640, 662, 0, 1.75, 1, true);
    teeKivipaasi(9, 1, 520, 740, 90, 0.45, 1, true);
    teeKivipaasi(9, 1, 760, 740, 90, 0.45, 1, true);
    teeMaata(6, 1, 60, 20, 0, 3, 2);
    teeMaata(6, 1, 1220, 20, 0, 3, 3);

    teeOlkiMaja(5, 1200, 600, 0, 0.7);
    teePuu(1, 1, 60, 650, 0, 1.2, 1);
    teePuu(2, 1, 1260, 650, 0, 1.2, -1);

    for (const double x : {520.0, 640.0, 760.0}) {
        const Object crocodile = teeKroko(x, 632, 0, 1, x < 640 ? 1 : -1);
        teeVoodooNukke(4, crocodile, x, 380, 0, 1.5, 25);
    }

    placeHeroes({160, 450}, {1120, 450});
    teeMaali(-100, -100);
    setTarget(6, "q+Q");
}

} // namespace ronkoland::chapter05
