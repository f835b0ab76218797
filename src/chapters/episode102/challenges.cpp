#include "chapters/episode102/levels.hpp"
#include "chapters/set_pieces/decorative_beam.hpp"
#include "chapters/set_pieces/flaming_pendulum.hpp"
#include "chapters/set_pieces/saw_rig.hpp"

namespace ronkoland::episode102 {

/// For points at the frozen pond: all eight presents lie heaped under the ice, and a stick on the ice goes off three
/// seconds in, scattering them. The goal hangs in the eye of a saw that circles over the pond: dart in behind the
/// saw, or throw a lever to turn it back on the other player.
void level31() {
    level.taustakuva = "taivas2";
    setUp({.aika = 99, .aika2 = 99, .z = 0.5});

    // The pond between its banks.
    teeVesi(1, 2, 640, 850, 0, 1.881);
    teeMaata(1, 3, 640, 1020, 0, 2.4, 0);
    teeMaata(1, 3, 215, 800, 0, 2.6, 0);
    teeMaata(1, 3, 1065, 800, 0, 2.6, 1);
    // A ledge for each player, high on either side, under a crag with spikes.
    teeMaata(3, 3, 60, 430, 0, 1.4, 1);
    teeMaata(3, 3, 1220, 430, 0, 1.4, 0);
    teeMaata(3, 3, 110, 30, 180, 1.4, 0);
    teeMaata(3, 3, 1170, 30, 180, 1.4, 1);
    teePiikit(160, 70, 180, 1.4, true);
    teePiikit(1120, 70, 180, 1.4, true);
    // The rock overhead that the rig hangs from, with the big spikes under it.
    teeMaata(1, 3, 640, -30, 180, 1.6, 0);
    teePiikit(640, 12, 180, 1.9, true);

    teeDynamiitti(775, 675, 0, 1.309);
    teeAjastin(1, 3);

    // The saw circles round the goal on an arm from the hub.
    const Vec2 hub{640, 330};
    asDecoration(teeKivipaasi(8, 3, hub.x, hub.y - 150, 0, 1, 1, true), layers.taustaGroup);
    const Object arm = spinning(-90, teePolkky(2, hub.x, hub.y, 90, 1.7, true));
    mountSaw(arm, {0, 221}, 1.3);
    rigHub(hub, 2.081, -33)->toFront();
    teeVipu(LeverAction::ReverseSpin, arm, 330, 700, -90, 1.4);
    teeVipu(LeverAction::ReverseSpin, arm, 950, 700, -90, 1.4);

    objectives(Objective::Deliver, [] {
        worth(1800, present(2, {600, 760}, 0, 1.3, kPink));
        worth(800, present(3, {690, 760}, 0, 0.8, kLime));
        worth(800, present(2, {545, 795}, 0, 0.8, kTeal));
        worth(1100, present(1, {640, 815}, 0, 0.9, kMint));
        worth(800, present(3, {735, 800}, 0, 0.8, kApricot));
        worth(1400, present(1, {565, 850}, 0, 1.1, kLilac));
        worth(800, present(2, {660, 865}, 0, 0.8, kNavy));
        worth(2300, present(3, {745, 865}, 0, 1.3, kLemon));
    });

    placeHeroes({115, 370}, {1165, 370});
    teeMaali(hub.x, 445);
    setTarget(9, "qPQ");
}

/// For points on the sorting floor: the presents score nothing, but the goal opens at the eighth, and whoever enters
/// it first takes the prize. The floor belt carries what falls on it to the lift at the left wall, which tips it
/// onto the slick slope of logs; the presents go round and round until someone takes them out of the loop.
void level32() {
    level.taustakuva = "taivas2";
    setUp({.aika = 99, .aika2 = 99, .z = 0.4});
    teeReunat(true, false, false, false);

    // The floor runs on a belt into the lift by the left wall; the heroes start on the bank at its far end.
    teeMaata(1, 3, -10, 420, 90, 5, 0);
    teeMaata(1, 3, 480, 880, 0, 3.6, 0);
    teeMaata(1, 3, 1130, 800, 0, 3.2, 1);
    teeLiukuhihna(760, 762, 0, 2.8, -1, BeltEnd::None, BeltEnd::None, 3.5);
    building.onNostin = true;
    teeLiukuhihna(85, 420, -90, 2, -1, BeltEnd::None, BeltEnd::None, 2.5);

    // At the top of the lift a slick hood turns what it brings onto the slope of logs, which two posts hold up.
    building.teeLiukas = true;
    teeKivipaasi(9, 3, 115, 35, -15, 1.3, 1, true);
    for (int log = 0; log < 4; ++log) {
        teePolkky(2, 185 + log * 200, 110 + log * 32, 9, 2, true, true);
    }
    asDecoration(teeKivipaasi(8, 3, 400, 460, 0, 2.4, 1, true), layers.taustaGroup);
    asDecoration(teeKivipaasi(8, 3, 780, 495, 0, 2.2, 1, true), layers.taustaGroup);
    // A slick shelf on the second post.
    building.teeLiukas = true;
    teeKivipaasi(9, 3, 780, 520, 0, 0.4, 1, true);
    teePiikit(470, 18, 180, 2, true);

    // The wall at the right, with spikes under the goal.
    teeMaata(1, 3, 1390, 360, 90, 4.6, 1);
    teePiikit(1250, 470, 90, 2, true);
    teeKuusi(925, 700, 0, 3.2);
    teeKuusi(1200, 690, 0, 2.7);

    objectives(Objective::Deliver, [] {
        present(2, {250, 720}, 0, 1.3, kPink);
        present(2, {520, 720}, 0, 1.1, kLime);
        present(1, {780, 495}, 0, 1.1, kTeal);
        present(1, {1000, 690}, 0, 0.8, kMint);
        present(2, {450, 100}, 0, 1, kApricot);
        present(2, {640, 700}, 0, 1.5, kLilac);
        present(1, {840, 150}, 0, 1.1, kNavy);
        present(1, {300, 100}, 0, 0.8, kLemon);
    });

    placeHeroes({1040, 640}, {1120, 640});
    teeMaali(1170, 150, 1.3);
    setTarget(8, "qPQ");
}

/// A death match at the frozen tarn: the ice is too thick for any blade or blast, and a slow saw turns on a stone
/// pillar in the middle of it. The axe, the club, two chainsaws and two sticks lie about on the banks and the
/// shelves; one player starts low on the left bank, the other high on the right crag.
void level41() {
    level.taustakuva = "taivas2";
    setUp({.aika = 99999, .aika2 = 99999, .z = 0.5});

    building.jaaEiHajoa = true;
    teeVesi(2, 2, 640, 800, 0, 1.622);
    teeMaata(1, 3, 190, 770, 0, 2.6, 0);
    teeMaata(1, 3, 1090, 770, 0, 2.6, 1);
    // The crag at the upper right, and the rock overhead that will bury the goal.
    teeMaata(3, 3, 1190, 300, 0, 1.6, 0);
    teeMaata(1, 3, 640, -40, 180, 2.2, 0);

    // The saw on its pillar, standing in the tarn.
    teeKivipaasi(8, 3, 640, 660, 0, 0.6, 1, true);
    teeKivipaasi(5, 3, 640, 560, 0, 1, 1, true);
    teeSirkkeli(640, 500, 1.6, 0.03);
    // A shelf on a post on each side, and rocks on the banks.
    teeKivipaasi(9, 3, 330, 420, 0, 0.4, 1, true);
    teeKivipaasi(8, 3, 330, 565, 0, 0.9, 1, true);
    teeKivipaasi(9, 3, 950, 520, 0, 0.4, 1, true);
    teeKivipaasi(8, 3, 950, 615, 0, 0.6, 1, true);
    teeKivipaasi(1, 3, 60, 680, 0, 0.6, 1, true);
    teeKivipaasi(4, 3, 1240, 650, 0, 0.6, 1, true);

    teeKuusi(140, 600, 0, 1.8);
    teeKuusi(1130, 610, 0, 1.7);
    teeKuusi(1080, 300, -70, 1.7);

    teeKirves(330, 395, 0, 1.35, 1);
    teeNuija(940, 465, 90, 1);
    teeMoposaha(2, 250, 665, 0, 0.5, 1);
    teeMoposaha(2, 1240, 250, 0, 0.5, -1);
    teeDynamiitti(440, 680, 0, 1.329);
    teeDynamiitti(1000, 685, 0, 1.894);

    placeHeroes({180, 560}, {1140, 220});
    teeMaali(640, -50);
    setTarget(0, "q+Q");
}

/// A death match in the snowy yard under a burning weight that swings round slowly at the left. Spikes stand out of
/// the walls and hang from the rock overhead; one chainsaw lies frozen under the ice of the pond, and the rest of the
/// weapons wait on the shelves and the snow.
void level42() {
    setUp({.aika = 99999, .aika2 = 99999, .z = 0.5});

    // The yard: the floor, the step down to the pond on its bed at the right, and the walls.
    teeMaata(1, 3, 230, 780, 0, 2.6, 0);
    teeMaata(3, 3, 700, 755, 0, 2.2, 0);
    teeVesi(1, 2, 1060, 600, 0, 1.921);
    teeMaata(1, 3, 1070, 850, 0, 2, 1);
    teeKivipaasi(4, 3, 880, 740, 0, 0.7, 1, true);
    teeMaata(1, 3, -60, 380, 90, 3.6, 0);
    teeMaata(1, 3, 1345, 420, 90, 3.6, 1);
    teePiikit(45, 330, 90, 1.25, true);
    teePiikit(1235, 250, -90, 1.25, true);
    // The rock overhead that will bury the goal, with spikes under it.
    teeMaata(1, 3, 700, -40, 180, 2.4, 0);
    teePiikit(760, 52, 180, 1.1, true);

    flamingPendulum({.hub = {330, 250}, .spin = -20, .hubTurn = 15, .strutTurn = -33});

    // A shelf on a post in the middle, a block on the left, and a shelf out of the right wall.
    teeKivipaasi(8, 3, 640, 575, 0, 0.96, 1, true);
    teeKivipaasi(9, 3, 640, 420, 0, 0.45, 1, true);
    teeKivipaasi(5, 3, 450, 690, 0, 0.8, 1, true);
    teeKivipaasi(9, 3, 1165, 360, 0, 0.4, 1, true);
    teeKuusi(110, 590, 0, 2.4);

    teeKirves(640, 395, 0, 1.35, 1);
    teeNuija(1160, 305, 90, 1);
    teeMoposaha(2, 1060, 720, 0, 0.5, -1);
    teeMoposaha(2, 340, 680, 0, 0.5, 1);
    teeDynamiitti(450, 655, 0, 1.277);
    teeDynamiitti(815, 682, 0, 1.655);

    placeHeroes({200, 600}, {600, 640});
    teeMaali(700, -50);
    setTarget(0, "q+Q");
}

} // namespace ronkoland::episode102
