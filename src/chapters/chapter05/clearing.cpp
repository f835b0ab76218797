#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// A spider sits in a stone pen that nothing can open, and it stings the trunk that reaches for it. Roll the crystal
/// ball off its pedestal and the world tips after it, until the face that it comes to rest on is the floor. Over
/// the right edge, the spider slides out of the pen's low door into the goal; over the left, into the saw.
void level7() {
    setUp({.aika = 60, .aika2 = 60, .z = 0.7});

    teeMaata(1, 1, 560, 930, 0, 3, 0);
    teeMaata(3, 1, 1300, 760, 0, 2.6, 0);
    // The canopy and the cliffs that close the clearing in, so that whichever way the world falls, the spider stays in
    // it.
    teeMaata(1, 1, 640, -150, 180, 6, 0);
    teeMaata(1, 1, -60, 300, 90, 2.4, 0);
    teeMaata(1, 1, 1340, 330, -90, 2.4, 0);
    // The pedestal that the ball lies on.
    teeKivipaasi(4, 1, 330, 700, 0, 1.2, 1, true);
    // The pen, its door facing the goal.
    teeKivipaasi(9, 1, 860, 772, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 860, 640, 0, 0.9, 1, true);
    teeKivipaasi(4, 1, 1070, 705, 0, 0.8, 1, true);
    teeKivipaasi(4, 1, 686, 676, 0, 0.36, 1, true);
    teeSirkkeli(1010, 705, 1.912, 400.0 / 2000);
    teeKaarme(1, 14, 500, 260, 0, 0.8, false);
    teeTaustaSeitti(1, 1190, 90, 0, 1.2);
    teeTaustaSeitti(1, 90, 90, 0, 1.2, true);
    teePuu(1, 1, 120, 760, 0, 1.3, 1);

    objectives(Objective::Deliver, [] { teeHamahakki({}, 0, 860, 740, 0, 1); });

    teeGraviPallo(345, 589, 0, 1.1);
    placeHeroes({200, 400}, {280, 400});
    teeMaali(640, 727);
    setTarget(1, "j>M");
}

} // namespace ronkoland::chapter05
