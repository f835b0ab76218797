#include <tuple>

#include "chapters/chapter06/levels.hpp"
#include "chapters/set_pieces/saw_rig.hpp"

namespace ronkoland::chapter06 {

/// For points in the ship's tank: eight fish swim round the hold and seven coins lie on the shelves of the walls,
/// among three piranhas. Each player starts on a ledge in the air by a wall. The goal waits in a strongroom on the
/// floor: lift its trapdoor, or throw either lever to swing up the beam at its side, and carry the fish in.
void level31() {
    level.taustakuva = "puu";
    setUp({.aika = 90, .aika2 = 90, .z = 0.5});
    seaWater({700, 400}, 7);

    deck();
    for (const double x : {100, 330, 560, 790, 1020, 1220}) {
        seaRock(x < 640 ? 1 : 2, x, 805, 0, 1.3, x < 640 ? 0 : 1);
    }
    // The ledges and shelves that run out from the walls, the low racks on posts from the floor and the high ones
    // hanging from the deck by their inner ends.
    brownSlab(9, 60, 520, 0, 0.45);
    brownSlab(9, 1237, 520, 0, 0.45);
    brownSlab(9, 77, 300, 0, 0.55);
    brownSlab(9, 1223, 300, 0, 0.55);
    for (const double x : {415, 865}) {
        brownSlab(9, x, 560, 0, 0.4);
        brownSlab(8, x, 678, 0, 0.77);
        brownSlab(9, x, 260, 0, 0.3);
        brownSlab(8, x < 640 ? x + 34 : x - 34, 140, 0, 0.78);
    }
    // The strongroom, whose roof is a trapdoor and whose left side is the beam.
    teeLuukku(1, 590, 606, 0, 0.9, 1, false, false);
    brownSlab(8, 748, 695, 0, 0.55);
    const Object gate = teePolkky(2, 578, 612, 95, 1, true);
    teeVipu(LeverAction::Turn, gate, 515, 740, 5, 1, 170, 0, 2000);
    teeVipu(LeverAction::Turn, gate, 800, 740, -175, 1, 170, 0, 2000);
    teeTynnyri(1, 330, 740, 0, 0.6);
    teeTynnyri(2, 950, 740, 0, 0.6);
    teeTynnyri(3, 1180, 745, 0, 0.6);

    objectives(Objective::Destroy, [] {
        worth(800, teeRaha(1, 115, 275, 0, 1.5));
        worth(800, teeRaha(1, 1165, 275, 0, 1.5));
        worth(500, teeRaha(2, 400, 535, 0, 1.5));
        worth(200, teeRaha(3, 415, 240, 0, 1.2));
        worth(300, teeRaha(2, 880, 535, 0, 1.2));
        worth(300, teeRaha(2, 865, 240, 0, 1.2));
        worth(1200, teeRaha(1, 655, 570, 0, 2));
    });
    objectives(Objective::Deliver, [] {
        for (const auto& [x, y, scale, points] :
             std::initializer_list<std::tuple<double, double, double, double>>{{400, 150, 0.6, 1000},
                                                                               {880, 150, 0.6, 1000},
                                                                               {640, 380, 0.6, 1000},
                                                                               {420, 420, 0.8, 1200},
                                                                               {860, 420, 0.8, 1200},
                                                                               {300, 420, 1.2, 1700},
                                                                               {980, 420, 1, 1500},
                                                                               {640, 480, 1.6, 2000}}) {
            worth(points, teeKala(1, x, y, 0, scale));
        }
    });
    teeKala(2, 140, 690, 0, 0.7);
    teeKala(2, 1140, 690, 180, 0.7);
    teeKala(2, 640, 80, 0, 0.6);

    placeHeroes({50, 470}, {1230, 470});
    teeMaali(660, 700);
    bubbles();
    setTarget(8, "qfQ");
}

/// For points at the chute: the goal hangs in the middle of the hold under a funnel, over the great saw in its pit,
/// and the coins lie along the racks on either side and in the lockers on the floor. The trunk would eat a coin and
/// pay half its worth for it, so shove them with the body along the high shelves and off their inner ends down the
/// chutes; a coin that misses falls onto the saw's flap or into its teeth. Each player starts on a ledge on the
/// hull's side, beyond the water.
void level32() {
    level.taustakuva = "puu";
    setUp({.aika = 90, .aika2 = 90, .z = 0.4});
    seaWater({700, 400}, 7);

    rockOverhead(2, 1);
    for (const double x : {100, 330, 560, 790, 1020, 1220}) {
        seaRock(x < 640 ? 1 : 2, x, 805, 0, 1.3, x < 640 ? 0 : 1);
    }

    // The hull's sides, and a ledge on each with a barrel.
    brownSlab(8, -10, 400, 0, 3.5);
    brownSlab(8, 1290, 400, 0, 3.5);
    brownSlab(9, 78, 470, 0, 0.45);
    brownSlab(9, 1202, 470, 0, 0.45);
    teeTynnyri(1, 45, 445, 0, 0.5);
    teeTynnyri(2, 1235, 445, 0, 0.5);

    // The low shelves run out from the hull, and the high ones stand on posts on them. Two coins of each high shelf
    // lie in cradles, and the innermost loose on its end, over the chute: a board that runs down from the shelf's end
    // into the funnel's throat.
    for (const double side : {-1.0, 1.0}) {
        brownSlab(9, 640 + side * 506, 560, 0, 0.95);
        brownSlab(9, 640 + side * 294, 560, 0, 0.9);
        brownSlab(9, 640 + side * 226, 300, 0, 1.07);
        brownSlab(8, 640 + side * 338, 428, 0, 0.98);
        for (const double along : {215.0, 305.0}) {
            cradle(640 + side * along, 292, 0.6);
        }
        cradle(640 + side * 240, 552, 0.6);
        brownSlab(9, 640 + side * 71, 376, -side * 62, 0.63);
    }

    // The saw in its pit under the goal, with the flap over it on a post at the pit's edge, spikes on the pit's rims
    // and under the deck over the funnel.
    teeSirkkeli(640, 770, 3.392, 0.05);
    teeLuukku(2, 515, 625, 0, 0.8, 1, false, false);
    brownSlab(8, 502, 705, 0, 0.6);
    teePiikit(440, 742, 0, 0.6, true);
    teePiikit(840, 742, 0, 0.6, true);
    teePiikit(640, 40, 180, 0.8, true);

    // The lockers on the floor against the hull, whose lids lift by their handles.
    teeLuukku(1, 110, 700, 0, 0.6, -1, false, false);
    teeLuukku(1, 1170, 700, 0, 0.6, 1, false, false);
    teeLaatikko(250, 745, 0, 1, true, true);
    teeLaatikko(1030, 745, 0, 1, true, true);
    teeLaatikko(205, 745, 0, 0.9, true, true);
    teeLaatikko(1075, 745, 0, 0.9, true, true);
    teeLaatikko(320, 745, 0, 0.8);
    teeLaatikko(960, 745, 0, 0.8);
    teeTykki(390, 740, 0, 0.9, 1);
    teeTynnyri(3, 880, 728, 0, 0.6);

    objectives(Objective::Deliver, [] {
        worth(3500, teeRaha(1, 335, 262, 0, 3.102));
        worth(2500, teeRaha(1, 515, 272, 0, 2.06));
        worth(1920, teeRaha(2, 425, 264, 0, 2.86));
        worth(3200, teeRaha(1, 945, 264, 0, 2.86));
        worth(3000, teeRaha(1, 855, 268, 0, 2.335));
        worth(1800, teeRaha(2, 765, 270, 0, 2.335));
        worth(1280, teeRaha(3, 400, 524, 0, 2.865));
        worth(1500, teeRaha(2, 880, 530, 0, 2.06));
        worth(1160, teeRaha(3, 80, 725, 0, 2.4));
        worth(1000, teeRaha(3, 1200, 731, 0, 2.06));
    });
    teeKala(2, 300, 650, 0, 0.6);
    teeKala(2, 980, 650, 180, 0.6);
    teeKala(1, 640, 600, 0, 0.8);

    placeHeroes({90, 420}, {1190, 420});
    teeMaali(640, 490);
    bubbles();
    setTarget(10, "qgQ");
}

/// A death match in the bilge: a saw spins in the lower left corner and another in the upper right, and three beams
/// swing on levers between them. Each player starts on a ledge of their own; the axe lies on the floor in the
/// middle, among three piranhas. Drive the other into a saw, or into the piranhas' jaws.
void level41() {
    level.taustakuva = "puu";
    setUp({.aika = 99, .aika2 = 99, .z = 0.6});
    seaWater({700, 400}, 7);

    // The deck above, and the rock that walls in the hold and the corner beyond it.
    for (const double x : {160, 560, 960}) {
        brownSlab(9, x, 8, 0, 1.2);
    }
    brownSlab(9, 1250, 8, 0, 0.6);
    seaRock(2, -40, 180, 90, 1.2);
    seaRock(1, 1320, 620, -90, 1.2, 1);
    seaRock(1, 120, 805, 0, 1.3);
    seaRock(2, 420, 812, 0, 1.3, 1);
    seaRock(1, 700, 808, 0, 1.3, 1);
    seaRock(2, 980, 812, 0, 1.3);
    seaRock(1, 1200, 800, 0, 1, 1);

    // The ledges that the players start on, each hanging from the deck on a post.
    brownSlab(9, 200, 390, 0, 0.5);
    brownSlab(9, 1080, 390, 0, 0.5);
    brownSlab(8, 130, 207, 0, 1.02);
    brownSlab(8, 1010, 207, 0, 1.02);
    // The posts that the high and the middle beam's levers are bolted to.
    brownSlab(8, 880, 89, 0, 0.35);
    brownSlab(8, 1000, 652, 0, 0.71);

    teeSirkkeli(60, 735, 1, 0.06);
    teeSirkkeli(1220, 65, 1, 0.06);

    // Each beam swings on a bolt in the end of a post.
    brownSlab(8, 575, 700, 0, 0.5);
    brownSlab(8, 895, 630, 0, 0.85);
    brownSlab(8, 775, 105, 0, 0.5);
    const Object low = teePolkky(2, 560, 600, -175, 1, true);
    teeVipu(LeverAction::Turn, low, 520, 740, -175, 1, -130, 0, 4000);
    teeVipu(LeverAction::Turn, low, 380, 740, -145, 1, -130, 0, 4000);
    const Object middle = teePolkky(2, 880, 470, -175, 1.2, true);
    teeVipu(LeverAction::Turn, middle, 980, 560, -175, 1, -130, 0, 4000);
    const Object high = teePolkky(2, 760, 200, -175, 1.3, true);
    teeVipu(LeverAction::Turn, high, 860, 120, -175, 1, -210, 0, 4000);

    teeKirves(660, 700, 0, 1.2, 1);
    teeLaatikko(300, 745, 0, 1);
    teeLaatikko(1080, 745, 0, 1, true, true);
    teeTynnyri(1, 800, 690, 0, 0.8, false, true);
    teeKala(2, 640, 560, 0, 0.6);
    teeKala(2, 560, 640, 180, 0.6);
    teeKala(2, 730, 630, 0, 0.6);

    placeHeroes({200, 320}, {1080, 320});
    teeMaali(-100, -100);
    bubbles();
    setTarget(3, "q+Q");
}

/// A death match at the mill wheels: two wheels of saws stand side by side across the hold, each turning freely on
/// its hub, and each player starts on the floor in a corner, under the lever of the other's wheel across the hold.
/// Throw it to set that wheel going, or knock the other into a saw; the piranhas keep to the deck above the wheels.
void level42() {
    level.taustakuva = "puu";
    setUp({.aika = 99, .aika2 = 99, .z = 0.6});
    seaWater({700, 400}, 7);

    // Rock that has come in through the deck overhead.
    rockOverhead(2, 1);
    seaRock(2, -40, 200, 90, 1.2);
    seaRock(1, -30, 620, 90, 1.2, 1);
    seaRock(2, 1320, 200, -90, 1.2, 1);
    seaRock(1, 1310, 620, -90, 1.2);
    seaRock(1, 120, 808, 0, 1.3);
    seaRock(2, 420, 815, 0, 1.3, 1);
    seaRock(1, 700, 810, 0, 1.3, 1);
    seaRock(2, 980, 815, 0, 1.3);
    seaRock(1, 1200, 805, 0, 1, 1);

    const Object right = freeSawRig({836, 430}, 1.25, {194, 194});
    const Object left = freeSawRig({336, 430}, 1.25, {194, 194});
    spinLever(left, {1255, 240}, 180, -175, 1);
    spinLever(right, {25, 240}, 0, -175, 1);

    teeTykki(640, 735, 0, 1, 1);
    teeTynnyri(1, 180, 735, 0, 0.7);
    teeTynnyri(2, 1100, 735, 0, 0.7);
    teeTynnyri(3, 470, 740, 0, 0.6);
    teeLaatikko(810, 745, 0, 1);
    teeLaatikko(380, 745, 0, 0.9);
    teeKala(2, 600, 80, 0, 0.6);
    teeKala(2, 690, 100, 180, 0.6);
    teeKala(2, 640, 60, 0, 0.6);

    placeHeroes({70, 640}, {1210, 640});
    teeMaali(-100, -100);
    bubbles();
    setTarget(3, "q+Q");
}

} // namespace ronkoland::chapter06
