#include "chapters/chapter05/levels.hpp"

namespace ronkoland::chapter05 {

namespace {

/// The gorge, seen upright: its floor and the overhanging rock above it, each of three lumps of `rockScale` spread
/// `spread` apart across the level and lying `depth` out from its middle, and its two cliffs of `cliffScale`.
void gorge(double cliffScale, double rockScale, double spread, double depth) {
    teeMaata(1, 1, 1330, 580, -90, cliffScale, 0);
    teeMaata(1, 1, 1340, 190, -90, cliffScale, 1);
    teeMaata(1, 2, -75, 560, 90, cliffScale, 0);
    teeMaata(1, 2, -80, 170, 90, cliffScale, 1);
    for (const double x : {640 - spread, 640.0, 640 + spread}) {
        teeMaata(1, 2, x, 400 + depth, 0, rockScale, x == 640 ? 1 : 0);
        teeMaata(1, 2, x + 20, 400 - depth, 180, rockScale, x == 640 ? 0 : 1);
    }
}

} // namespace

/// Seen upright: two eggs lie at the back of a crack in the right-hand cliff, too low for the trunk, high over the
/// crocodiles on the gorge floor. Roll the crystal ball off its rock towards the cliff and the world falls to the
/// left: the eggs roll out of the crack into the stone trough below its mouth, from where they are carried up to the
/// goal. An egg dropped on the way down goes to the crocodiles.
void level5() {
    setUp({.aika = 80, .aika2 = 70, .z = 0.5, .turned = true});

    gorge(2.2, 2.6, 440, 450);
    // The crack, and the ledge below it with the ball's rock and a post that holds the ball once it is off.
    teeKivipaasi(9, 1, 544, 145, -90, 1, 1, true);
    teeKivipaasi(9, 1, 608, 145, -90, 1, 1, true);
    teeKivipaasi(9, 1, 907, 130, -90, 0.7, 1, true);
    teeKivi(1, 870, 160, 0, 0.6, true);
    teeKivipaasi(4, 1, 860, 62, -90, 0.8, 1, true);
    // The stone trough below the crack's mouth, its floor run into the cliff under the crack.
    teeKivipaasi(9, 1, 707, 340, -90, 0.7, 1, true);
    teeKivipaasi(9, 1, 707, 125, -90, 0.8, 1, true);
    teeKivipaasi(8, 1, 630, 432, -90, 0.45, 1, true);
    teeKivipaasi(8, 1, 657, 246, -90, 0.3, 1, true);

    teeKroko(1190, 550, -90, 1, -1);
    teeKroko(1190, 240, -90, 1, 1);
    teeKivi(2, 1222, 400, 0, 0.6, true);
    teePuu(1, 1, 1220, 720, -90, 1.2, 1);
    teePuu(2, 1, 1220, 90, -90, 1.1, -1);
    teeTaustaSeitti(1, 100, 700, -90, 1.6);
    teeTaustaSeitti(1, 1180, 700, 180, 1.6);
    teeTaustaSeitti(1, 900, 60, 0, 1.2);
    teeSuupala(1, 525, 160, -90, 0.4);
    teeSuupala(1, 890, 225, -90, 0.4);
    teeSuupala(1, 1200, 330, -90, 0.4);

    objectives(Objective::Deliver, [] {
        teeMuna(584, 70, 0.7);
        teeMuna(584, 100, 0.7);
    });

    teeGraviPallo(796, 160, 270, 1.2);
    placeHeroes({450, 560}, {450, 470});
    teeMaali(250, 500, 1.3);
    setTarget(2, "ee");
}

/// Seen upright: the world already leans a little to the left, and the coconut has rolled to the blind end of a
/// stone pipe in the left-hand cliff, out of the trunk's reach. Roll the crystal ball off its block to the left and
/// the world falls to the right: the coconut rolls back out of the pipe's mouth, straight into the goal below it,
/// while the calf slides away from the spears at the far end of the floor. Tip it the other way, and it slides
/// onto them.
void level6() {
    setUp({.aika = 60, .aika2 = 50, .z = 0.8, .turned = true});

    gorge(1.4, 1.6, 490, 460);
    // The pipe.
    teeKivipaasi(9, 1, 475, 590, -90, 0.78, 1, true);
    teeKivipaasi(9, 1, 556, 590, -90, 0.78, 1, true);
    // The ledge with the ball's block, and the post that holds the ball once it is off.
    teeKivipaasi(9, 1, 907, 145, -90, 0.45, 1, true);
    teeKivipaasi(5, 1, 876, 160, -90, 0.6, 1, true);
    teeKivipaasi(8, 1, 852, 257, -90, 0.2, 1, true);
    // The spears at the far end of the floor, and the stone between them and the calf.
    teeKeihas(1208, 660, -90, 0.8, true);
    teeKeihas(1178, 660, -90, 0.8, true);
    teeKivipaasi(5, 1, 1205, 500, -90, 0.4, 1, true);

    teeKaarme(1, 10, 226, 300, -90, 1, false);
    teeTaustaSeitti(1, 90, 710, -90, 1.2);
    teeTaustaSeitti(1, 1190, 90, 90, 1.2);
    teePuu(1, 1, 1210, 100, -90, 1, 1);
    teePuu(2, 1, 1210, 740, -90, 0.9, -1);

    objectives(Objective::Deliver, [] { teeKookos(522, 730, 0, 1.5); });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 1180, 400, -90, 1.5); });

    teeGraviPallo(818, 160, 280, 1.2);
    placeHeroes({430, 500}, {430, 600});
    teeMaali(555, 330);
    setTarget(1, "E>M");
}

} // namespace ronkoland::chapter05
