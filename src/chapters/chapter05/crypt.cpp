#include "chapters/chapter05/levels.hpp"

#include "chapters/set_pieces/hanging_lantern.hpp"

namespace ronkoland::chapter05 {

/// The skull lies at the back of a long, low crypt high in the temple wall, further in than any trunk can reach, and
/// a beam hangs across its mouth. Throw the lever to swing the beam aside, then roll the crystal ball off its plinth:
/// the world tips over to the left, the crypt becomes a shaft, and the skull drops out of it across the hall into
/// the goal.
void level3() {
    level.taustakuva = "temppeli";
    setUp({.aika = 80, .aika2 = 80, .z = 1});

    // The hall: floor, roof and the two end walls.
    teeKivipaasi(9, 1, 330, 785, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 990, 785, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 330, 12, 0, 1.2, -1, true);
    teeKivipaasi(9, 1, 990, 12, 0, 1.2, -1, true);
    teeKivipaasi(8, 1, 8, 400, 0, 1.4, 1, true);
    teeKivipaasi(8, 1, 1272, 400, 0, 1.4, 1, true);
    // The crypt, its roof and floor running back into the right-hand wall.
    teeKivipaasi(9, 1, 1040, 145, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 1050, 274, 0, 0.9, 1, true);
    // The plinth that the ball lies on.
    teeKivipaasi(4, 1, 330, 660, 0, 0.8, 1, true);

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

} // namespace ronkoland::chapter05
