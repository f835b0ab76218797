#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

/// Seen upright: the barrel rides the upper belt to its gear by the wall, where it sticks. Carry it round by the gap at
/// the belt's far end, past the calf's doll that floats there, and in between the belts to the goal, over the other
/// doll. Drop it on the lower belt, and it shoves that doll into the gear, which bats it about, calf and all, and the
/// barrel falls down by the great saw in the corner.
void level12() {
    setUp({.aika = 90, .aika2 = 60, .z = 0.5, .turned = true});

    // The floor, the walls at the sides and the rock overhead, which keep the barrel in.
    teeMaata(1, 1, 1330, 230, -90, 2.2, 0);
    teeMaata(2, 1, 1330, 600, -90, 2.2, 1);
    teeMaata(2, 1, -45, 400, 90, 3.6, 0);
    for (const double x : {200.0, 620.0, 1040.0}) {
        teeMaata(1, 1, x, 835, 0, 2.2, 0);
        teeMaata(2, 1, x + 40, -35, 0, 2.2, 2);
    }
    teeSirkkeli(1200, 10, 3, 1);

    // The belts: the lower carries to its gear over the saw, the upper back to its gear by the wall.
    teeLiukuhihna(1000, 470, -90, 1, 1, BeltEnd::None, BeltEnd::Gear, 1.2);
    teeLiukuhihna(600, 430, -90, 1, -1, BeltEnd::None, BeltEnd::Gear, 1.2);

    // The calves' pens: one high by the wall, one on the floor under the lower belt.
    teeKivipaasi(9, 1, 400, 655, -90, 0.85, 1, true);
    teeKivipaasi(9, 1, 250, 655, -90, 0.85, 1, true);
    teeKivipaasi(8, 1, 325, 775, -90, 0.5, 1, true);
    teeKivipaasi(8, 1, 325, 535, -90, 0.5, 1, true);
    teeKivipaasi(9, 1, 1100, 400, -90, 0.7, 1, true);
    teeKivipaasi(9, 1, 1245, 400, -90, 0.7, 1, true);
    teeKivipaasi(8, 1, 1170, 500, -90, 0.5, 1, true);
    teeKivipaasi(8, 1, 1170, 300, -90, 0.5, 1, true);
    // The post that the lower belt rests on.
    teeKivipaasi(8, 1, 1068, 400, -90, 0.15, 1, true);

    objectives(Objective::Deliver, [] { teeTynnyri(1, 555, 200, -90, 1, false, true); });
    Object high;
    Object low;
    objectives(Objective::Protect, [&] {
        high = teePikkuNorsu(1, 360, 655, -90, 1);
        low = teePikkuNorsu(1, 1200, 400, -90, 1);
    });
    teeVoodooNukke(2, high, 950, 330, -90, 1.4, 3.5);
    teeVoodooNukke(2, low, 700, 200, -90, 1.4, 3.5);

    placeHeroes({200, 655}, {200, 575});
    teeMaali(800, 550);
    setTarget(1, "J>M");
}

} // namespace ronkoland::chapter05
