#include "chapters/chapter05/levels.hpp"

#include "chapters/set_pieces/hanging_lantern.hpp"

namespace ronkoland::chapter05 {

void templeHall(double floorScale, double wallScale, double roofY) {
    teeKivipaasi(9, 1, 330, 785, 0, floorScale, 1, true);
    teeKivipaasi(9, 1, 990, 785, 0, floorScale, 1, true);
    teeKivipaasi(9, 1, 330, roofY, 0, floorScale, -1, true);
    teeKivipaasi(9, 1, 990, roofY, 0, floorScale, -1, true);
    teeKivipaasi(8, 1, 8, 400, 0, wallScale, 1, true);
    teeKivipaasi(8, 1, 1272, 400, 0, wallScale, 1, true);
}

/// The skull lies at the back of a long, low crypt high in the temple wall, further in than any trunk can reach, and
/// a beam hangs across its mouth. Throw the lever to swing the beam aside, then roll the crystal ball off its plinth:
/// the world tips over to the left, the crypt becomes a shaft, and the skull drops out of it across the hall into
/// the goal.
void level3() {
    level.taustakuva = "temppeli";
    setUp({.aika = 80, .aika2 = 80, .z = 1});

    templeHall(1.2, 1.4, 12);
    // The crypt, its roof and floor running back into the right-hand wall.
    teeKivipaasi(9, 1, 1040, 145, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 1050, 274, 0, 0.9, 1, true);
    // The plinth that the ball lies on, and the post that holds the ball once it is off.
    teeKivipaasi(4, 1, 330, 660, 0, 0.8, 1, true);
    teeKivipaasi(8, 1, 461, 710, 0, 0.17, 1, true);

    // The beam across the crypt's mouth, and the lever in the corner below that swings it aside.
    const Object beam = withType(BodyType::Kinematic, teePolkky(2, 770, 178, 90, 0.6, true));
    teeVipu(LeverAction::Turn, beam, 990, 740, 0, 0.8, 160, 0, 2000);

    hangLantern({200, 40}, {.power = 2, .light = 0.7, .scale = 0.9, .links = 5});
    teeTaustaSeitti(1, 1144, 136, 0, 0.7);
    teeTaustaSeitti(1, 1117, 425, 0, 0.9);
    teeTaustaSeitti(1, 173, 634, 180, 1);
    teeSuupala(1, 1110, 110, 0, 0.4);
    teeSuupala(1, 110, 740, 0, 0.4);

    objectives(Objective::Deliver, [] { teePaakallo(1200, 220, 0, 0.6); });

    teeGraviPallo(330, 516, 0, 1.2);
    placeHeroes({860, 560}, {740, 560});
    teeMaali(575, 275);
    setTarget(1, "c>M");
}

/// A saw swings from the temple roof on a long chain, and whichever way the world tips, it swings after. The bone
/// lies at the back of a low passage on the left, under the monkey's ledge. Roll the crystal ball off the log to the
/// left and the world falls to the right: the bone slides out, the saw swings away to the right, and the bone can be
/// carried home. Roll it the other way and the saw swings into the monkey.
void level4() {
    level.taustakuva = "temppeli";
    setUp({.aika = 80, .aika2 = 70, .z = 0.5});

    templeHall(2.4, 2.8, 15);
    // The low passage, and the monkey's ledge on its post above it, walled at both ends.
    teeKivipaasi(9, 1, 231, 655, 0, 1.3, 1, true);
    teeKivipaasi(9, 1, 231, 589, 0, 1.3, -1, true);
    teeKivipaasi(8, 1, 300, 467, 0, 0.81, 1, true);
    teeKivipaasi(9, 1, 300, 335, 0, 0.5, 1, true);
    teeKivipaasi(4, 1, 362, 306, 0, 0.5, 1, true);
    teeKivipaasi(4, 1, 240, 306, 0, 0.5, 1, true);

    const Object saw = withType(BodyType::Dynamic, teeSirkkeli(640, 465, 1.5, 0));
    teePiuha(1, 7, 640, 45, 0, 4, teeAnkkuri(), saw);
    saw->toFront();

    // The log along the floor that the ball lies on, and the post that holds the ball once it is off.
    teePolkky(2, 968, 745, 0, 1.6, true);
    teeKivipaasi(8, 1, 915, 738, 0, 0.15, 1, true);
    teeTaustaSeitti(1, 1130, 150, 0, 1.6);
    teeTaustaSeitti(1, 236, 530, 90, 0.8);
    teeTaustaSeitti(1, 150, 150, 0, 1.6, true);
    teeSuupala(1, 260, 318, 0, 0.4);
    teeSuupala(1, 1150, 718, 0, 0.4);

    objectives(Objective::Deliver, [] { teeLuu(80, 634, 0, 1); });
    objectives(Objective::Protect, [] { teeApina(1, 320, 300, 0, 1); });

    teeGraviPallo(990, 705, 0, 1.35);
    placeHeroes({760, 620}, {840, 620});
    teeMaali(1110, 540);
    teePimeys(5, 0, 0, 0.55, -90, 5.5, 5.5);
    setTarget(1, "B>M");
}

} // namespace ronkoland::chapter05
