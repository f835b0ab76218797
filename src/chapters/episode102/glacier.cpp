#include "chapters/episode102/levels.hpp"
#include "chapters/set_pieces/decorative_beam.hpp"
#include "chapters/set_pieces/saw_rig.hpp"

namespace ronkoland::episode102 {

/// Up the ice shaft, seen upright: two reindeer wait near the floor, a beam with a saw at each end turns across most of
/// the shaft, and wall torches burn along the one way round it. The goal is shut in a pocket at the top: throw the
/// lever on the floor to slide its floor away.
void level10() {
    level.taustakuva = "taivas3";
    setUp({.aika = 80, .aika2 = 60, .z = 0.4, .turned = true});

    // The floor and the roof of the shaft.
    teeMaata(1, 3, 1330, 400, -90, 5.2, 0);
    teeMaata(1, 3, -40, 400, 90, 5.2, 2);
    teePiikit(1195, 230, -90, 1.65, true);
    teePiikit(32, 500, 90, 1.65, true);

    // The pocket at the top, walled on either side, whose floor is the log that the lever down on the floor slides
    // away.
    teeKivipaasi(8, 3, 135, 640, 90, 0.96, 1, true);
    teeKivipaasi(8, 3, 140, 812, 90, 1.2, 1, true);
    const Object gate = teePolkky(2, 262, 655, 90, 1.3, true);
    teeKivipaasi(9, 3, 600, 45, 90, 0.35, 1, true);
    teeVipu(LeverAction::Move, gate, 1165, 540, -90, 1.3, 262, 544, 2500);
    teeKivipaasi(9, 3, 330, 45, 90, 0.4, 1, true);

    // The rig on its two see-through beams.
    const Vec2 hub{640, 240};
    asDecoration(teeKivipaasi(8, 3, 920, 280, -82, 2.36, 1, true), layers.maailmaoliot, 0.6);
    asDecoration(teeKivipaasi(8, 3, 920, 200, -98, 2.36, 1, true), layers.maailmaoliot, 0.6);
    const Object beam = spinning(-80, teePolkky(1, hub.x, hub.y, 0, 1.7, true));
    for (const double reach : {-183.0, 183.0}) {
        mountSaw(beam, {reach, 0}, 1.3);
    }
    beam->toFront();
    rigHub(hub, 2.382, 0)->toFront();

    // Torches on the walls by the ways round the rig, and a shelf for the small reindeer.
    teeSoihtu(2, 500, 775, -90, 1, false, 1);
    teeSoihtu(2, 900, 775, -90, 1, false, 1);
    teeSoihtu(2, 1000, 25, -90, 1, false, -1);
    teeKivipaasi(9, 3, 705, 740, 90, 0.4, 1, true);
    teeKivipaasi(4, 3, 1180, 280, -90, 0.5, 1, true);

    objectives(Objective::Deliver, [] {
        reindeer({1150, 380}, -90, 0.8);
        reindeer({660, 735}, -90, 0.65);
    });

    placeHeroes({1140, 640}, {1140, 540});
    teeMaali(150, 720);
    setTarget(2, "ZZ");
}

/// Down the snowy crags, seen upright: four reindeer wait on the ledges and the floor below the heroes, among spears
/// that stick out of the snow at all angles. A stick lies beside the reindeer in the middle and another on the floor on
/// the way to the goal: lift each reindeer clear, and don't swing it into the dynamite.
void level11() {
    level.taustakuva = "taivas3";
    setUp({.aika = 99, .aika2 = 85, .z = 0.5, .turned = true});
    teeIlmasto(Weather::Lumisade);

    // The floor, the walls, and a ledge for the heroes at the top right.
    teeMaata(1, 3, 1330, 400, -90, 4.8, 0);
    teeMaata(1, 3, 880, 860, 0, 3.8, 0);
    teeMaata(1, 3, 760, -60, 180, 3.8, 0);
    teeMaata(3, 3, 300, 130, -90, 1.6, 0);
    // The ledges below, one from each wall, a hump on the floor and a flat step in the corner.
    teeMaata(3, 3, 580, 670, -90, 1.6, 1);
    teeMaata(3, 3, 840, 130, -90, 1.6, 0);
    teeMaata(1, 3, 1235, 380, -90, 1.1, 0);
    teeMaata(3, 3, 1180, 680, -90, 1.6, 1);

    // Spears in the floor and out of the walls.
    teeKeihas(1225, 480, -160, 1.564, true);
    teeKeihas(1215, 40, 160, 1.564, true);
    teeKeihas(700, 770, -110, 1.564, true);
    teeKeihas(600, 20, 70, 1.564, true);
    teeKeihas(1000, 775, -120, 1.564, true);
    teeKeihas(850, 785, -75, 1.064, true);
    teeKeihas(450, 35, 100, 1.064, true);

    teeDynamiitti(1165, 380, -90, 1.3);
    teeDynamiitti(795, 70, -90, 1.3);

    objectives(Objective::Deliver, [] {
        reindeer({1110, 730}, -90, 0.6);
        reindeer({1110, 630}, -90, 0.5);
        reindeer({790, 160}, -90, 0.6);
        reindeer({530, 670}, -90, 0.6);
    });

    placeHeroes({225, 120}, {225, 50});
    teeMaali(1120, 170);
    setTarget(4, "ZZZZ");
}

} // namespace ronkoland::episode102
