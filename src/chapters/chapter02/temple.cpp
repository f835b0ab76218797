#include "chapters/chapter02/levels.hpp"

#include "chapters/set_pieces/decorative_beam.hpp"
#include "chapters/set_pieces/hidden_anchor.hpp"
#include "chapters/set_pieces/saw_rig.hpp"
#include "chapters/set_pieces/spider_web.hpp"

namespace ronkoland::chapter02 {

void hallWalls(double scale) {
    teeKivipaasi(8, 1, -25, 400, 0, scale, 1, true);
    teeKivipaasi(8, 1, 1305, 400, 0, scale, 1, true);
}

void hallFloorAndRoof() {
    teeKivipaasi(8, 1, 640, 825, 90, 3.1, 1, true);
    teeKivipaasi(8, 1, 640, -25, 90, 3.1, 1, true);
}

/// The first hall of the temple. The parcel waits on a shelf by the door; the calf sits on a plinth in the middle,
/// between two slow saws; and the statues on the floor shove whatever comes low.
void level6() {
    level.taustakuva = "norsut";
    setUp({.aika = 60, .aika2 = 50, .z = 0.6});
    level.mpainovoimay = 9.81;

    hallWalls(2.3);
    teeKivipaasi(9, 1, 320, 810, 0, 1.9, 1, true);
    teeKivipaasi(9, 1, 960, 810, 0, 1.9, 1, true);
    teeKivipaasi(9, 1, 320, -5, 180, 1.9, 1, true);
    teeKivipaasi(9, 1, 960, -5, 180, 1.9, 1, true);
    teeKivipaasi(9, 1, 125, 330, 0, 0.62, 1, true);
    teeKivipaasi(4, 1, 640, 631, 0, 2.5, 1, true);
    teeKivipaasi(9, 1, 640, 475, 0, 0.42, 1, true);

    // The saws turn on posts of their own.
    teeKivipaasi(8, 1, 440, 540, 0, 1.34, 1, true);
    teeKivipaasi(8, 1, 840, 540, 0, 1.34, 1, true);
    teeSirkkeli(440, 300, 1.7, 0.06);
    teeSirkkeli(840, 300, 1.7, -0.06);
    teeSoihtu(2, 20, 520, 0, 1);
    teeSoihtu(2, 1260, 520, 0, 1, false, -1);
    teeNorsuPatsas(2, 250, 710, 0, 0.42, 1);
    teeNorsuPatsas(2, 1030, 710, 0, 0.42, -1);
    teeTaustaSeitti(1, 1200, 80, 0, 1.2);

    objectives(Objective::Deliver, [] { teePaketti(1, 150, 290, 0, 1); });
    objectives(Objective::Protect, [] { teePikkuNorsu(1, 640, 420, 0, 2.7); });

    placeHeroes({150, 150}, {260, 150});
    teeMaali(1090, 280, 1.1);
    setTarget(1, "p>M");
}

/// The parcel is shut in a loft whose floor a lever at the far end drops. Below the loft a torch burns in the pit:
/// run the catching beam out first, with the lever on the post at the pit's edge.
void level7() {
    level.taustakuva = "norsut";
    level.kaannatausta = true;
    setUp({.aika = 99, .aika2 = 70, .z = 0.7});

    hallWalls(1.9);
    teeKivipaasi(9, 1, 240, 805, 0, 1.1, 1, true);
    teeKivipaasi(9, 1, 680, 805, 0, 1.1, 1, true);
    teeKivipaasi(9, 1, 1120, 805, 0, 1.1, 1, true);
    teeKivipaasi(9, 1, 240, -12, 180, 1.1, 1, true);
    teeKivipaasi(9, 1, 680, -12, 180, 1.1, 1, true);
    teeKivipaasi(9, 1, 1120, -12, 180, 1.1, 1, true);
    teeKivipaasi(8, 1, 505, 130, 0, 0.66, 1, true);
    teeKivipaasi(8, 1, 505, 655, 0, 0.62, 1, true);
    teeKivipaasi(9, 1, 1167, 420, 0, 0.5, 1, true);

    // The loft's floor hangs on an unseen pin; the beam below runs out from the wall.
    const Object pin = hiddenAnchor({-100, -100});
    for (const double x : {150.0, 355.0}) {
        const Object board = retagged(Tyyppi::Jeejee, teeKivipaasi(8, 1, x, 280, 90, 0.73, 1, false, true, true));
        weld(pin, board, board->position());
    }
    const Object catcher = withType(BodyType::Kinematic, teePolkky(2, 50, 470, 0, 1.4));
    teeVipu(LeverAction::Move, catcher, 505, 513, -90, 1.1, 263, 470, 500);
    teeVipu(LeverAction::Remove, pin, 1235, 250, 180, 1.2);
    teeSoihtu(2, 40, 700, -35, 0.8);

    // A heap of crates in the hall, and a statue by the goal.
    teeLaatikko(620, 755, 0, 1.2, true, true);
    teeLaatikko(710, 755, 0, 1.2, true, true);
    teeLaatikko(800, 755, 0, 1.2, true, true);
    teeLaatikko(665, 700, 0, 1.2, true, true);
    teeLaatikko(755, 700, 0, 1.2);
    teeLaatikko(710, 645, 0, 1.2);
    teeLaatikko(890, 755, 0, 1.2);
    teeSuupala(1, 710, 610, 0, 0.45);
    teeSuupala(1, 555, 765, 0, 0.45);
    teeNorsuPatsas(2, 1215, 700, 0, 0.32, -1);

    objectives(Objective::Deliver, [] { teePaketti(2, 380, 250, 0, 0.6); });

    placeHeroes({980, 730}, {1070, 730});
    teeMaali(1070, 330, 1.1);
    setTarget(1, ">M");
}

/// The parcel is in the vault under the floor of the hall, and the vault's stone lid slides away very slowly. The
/// two calves are playing on the lid: lift them off before it goes, or they fall in after the parcel.
void level8() {
    level.taustakuva = "norsut";
    setUp({.aika = 80, .aika2 = 65, .z = 0.5});

    hallWalls(2.8);
    teeKivipaasi(9, 1, 170, 810, 0, 1.5, 1, true);
    teeKivipaasi(9, 1, 640, 810, 0, 1.5, 1, true);
    teeKivipaasi(9, 1, 1110, 810, 0, 1.5, 1, true);
    teeKivipaasi(9, 1, 170, -12, 180, 1.5, 1, true);
    teeKivipaasi(9, 1, 640, -12, 180, 1.5, 1, true);
    teeKivipaasi(9, 1, 1110, -12, 180, 1.5, 1, true);

    // The vault, walled down to the belt so that its floor keeps what falls in, and its lid.
    teeKivipaasi(8, 1, 565, 582, 0, 1.05, 1, true);
    const Object lid = teeKivipaasi(8, 1, 270, 418, 90, 1.877, 1, true);
    teeVipu(LeverAction::Move, lid, 1235, 470, 180, 1, -250, 418, 10000);
    teeLiukuhihna(470, 765, 0, 1.7, 1, BeltEnd::None, BeltEnd::Gear, 0.7);

    // The gallery where the heroes come in, on two columns, with the goal beside them.
    teeKivipaasi(9, 1, 1060, 300, 0, 0.8, 1, true);
    teeKivipaasi(8, 1, 900, 430, 0, 1.2, 1, true, true);
    teeKivipaasi(8, 1, 1180, 430, 0, 1.2, 1, true, true);
    teeKivipaasi(5, 1, 930, 268, 0, 0.9, 1, true);
    teeKivipaasi(5, 1, 975, 268, 0, 0.9, 1, true);
    teeKivipaasi(5, 1, 930, 223, 0, 0.9, 1, true);
    teeNorsuPatsas(2, 1215, 745, 0, 0.28, -1);
    teeSuupala(1, 760, 380, 0, 0.5);
    teeSuupala(4, 150, 560, 0, 0.5);

    objectives(Objective::Deliver, [] { teePaketti(1, 320, 720, 0, 1); });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 150, 340, 0, 2)->body().setSleepingAllowed(false);
        teePikkuNorsu(1, 420, 340, 0, 2, -1)->body().setSleepingAllowed(false);
    });

    placeHeroes({1040, 240}, {1110, 240});
    teeMaali(1200, 190, 1.2);
    teePimeys(1, 0, 0, 0.4, 0, 5.5, 5.5);
    setTarget(1, "p>M");
}

/// A tall shaft of the temple: the parcel lies at the bottom among fruit, three saws turn in its walls on the way up,
/// and a statue on each wall shoves a careless hero towards them.
void level9() {
    level.taustakuva = "norsut2";
    setUp({.aika = 60, .aika2 = 40, .z = 0.7, .turned = true});

    // The shaft, and the ledges for the heroes, the goal and the statues.
    hallWalls(1.9);
    hallFloorAndRoof();
    teeKivipaasi(9, 1, 240, 695, 90, 0.5, 1, true);
    teeKivipaasi(9, 1, 240, 135, 90, 0.65, 1, true);
    teeKivipaasi(9, 1, 1080, 730, 90, 0.37, 1, true);
    teeKivipaasi(9, 1, 1080, 70, 90, 0.37, 1, true);
    teeNorsuPatsas(2, 1030, 730, -90, 0.25, 1);
    teeNorsuPatsas(2, 1030, 70, -90, 0.25, 1);

    // The saws are sunk in the walls by turns, so that the way up winds between them.
    teeSirkkeli(450, 45, 1.5, 0.06);
    teeSirkkeli(640, 755, 1.5, 0.06);
    teeSirkkeli(830, 45, 1.5, 0.06);
    teeSoihtu(2, 330, 790, -90, 0.7);
    teeSoihtu(2, 1130, 790, -90, 0.7);

    // The bottom of the shaft.
    teeSuupala(1, 1240, 540, -90, 0.5);
    teeSuupala(2, 1240, 270, -90, 0.5);
    teeSuupala(4, 1230, 620, -90, 0.5);
    teeSuupala(4, 1230, 190, -90, 0.5);
    objectives(Objective::Deliver, [] { teePaketti(1, 1230, 400, -90, 1); });

    placeHeroes({200, 650}, {200, 560});
    teeMaali(160, 190, 1);
    setTarget(1, "p>M");
}

/// The temple's chimney, with smoke rising from below. Two parcels lie at the bottom, a statue on a perch in the
/// middle shoves whoever passes towards the torches on the walls, and spikes line the roof.
void level10() {
    level.taustakuva = "norsut2";
    level.kaannatausta = true;
    setUp({.aika = 60, .aika2 = 40, .z = 0.7, .turned = true});

    hallWalls(1.9);
    hallFloorAndRoof();
    teeKivipaasi(9, 1, 310, 674, 90, 0.6, 1, true);
    teeKivipaasi(9, 1, 300, 105, 90, 0.5, 1, true);
    teeKivipaasi(9, 1, 720, 695, 90, 0.5, 1, true);
    teeKivipaasi(9, 1, 950, 716, 90, 0.4, 1, true);
    teeKivipaasi(9, 1, 950, 84, 90, 0.4, 1, true);
    teeKivipaasi(5, 1, 1240, 400, 0, 1.2, 1, true);
    teePiikit(15, 320, 90, 1, true);
    teePiikit(15, 620, 90, 1, true);
    teeSoihtu(2, 820, 780, -90, 1);
    teeSoihtu(2, 520, 20, -90, 1, false, -1);
    teeNorsuPatsas(2, 660, 680, -90, 0.4, 1);
    teeSavua(1500, 400, -90, 3);

    objectives(Objective::Deliver, [] {
        teePaketti(2, 1220, 660, -90, 1);
        teePaketti(2, 1220, 140, -90, 1);
    });

    placeHeroes({270, 700}, {270, 600});
    teeMaali(230, 150, 1);
    setTarget(2, "pp>M");
}

/// The temple's sorting room. Two heavy parcels wait on shelves by the lifts, and the goal hangs under the roof in the
/// middle. Drop a parcel, and the belts take it to the turning saws.
void level11() {
    level.taustakuva = "norsut";
    setUp({.aika = 80, .aika2 = 65, .z = 0.6});
    teeReunat(true, true, true, true);

    // The floor of belts, with the supports drawn under them, and the lifts up the walls.
    asDecoration(teeKivipaasi(8, 3, 320, 790, 90, 2, 1, true), layers.maailmaoliot);
    asDecoration(teeKivipaasi(8, 3, 960, 790, 90, 2, 1, true), layers.maailmaoliot);
    teeLiukuhihna(960, 765, 0, 1, 1, BeltEnd::None, BeltEnd::None, 1.5);
    teeLiukuhihna(320, 765, 0, 1, -1, BeltEnd::None, BeltEnd::None, 1.5);
    building.onNostin = true;
    teeLiukuhihna(1245, 550, -90, 1, 1, BeltEnd::None, BeltEnd::Gear, 1.5);
    building.onNostin = true;
    teeLiukuhihna(35, 450, -90, 1, -1, BeltEnd::Gear, BeltEnd::None, 1.5);
    building.teeLiukas = true;
    teeKivipaasi(2, 3, 90, 720, 0, 0.6, -1, true);
    building.teeLiukas = true;
    teeKivipaasi(2, 3, 1190, 720, 0, 0.6, 1, true);

    // A saw rig over each belt.
    for (const auto& [x, spin] : {std::pair{940.0, -90.0}, std::pair{340.0, 90.0}}) {
        const Object beam = spinning(spin, teePolkky(1, x, 525, 0, 1.1));
        mountSaw(beam, {155, 10}, 1);
        mountSaw(beam, {-155, 10}, 1);
        rigHub({x, 525})->toFront();
    }

    // The shelves, the roof over the goal, and the statue below it.
    teeMaata(1, 2, 240, 330, 0, 1.6, 0);
    teeMaata(1, 2, 1040, 330, 0, 1.6, 1);
    teeMaata(3, 2, 640, -20, 180, 1.4, 0);
    withType(BodyType::Static, teeNorsuPatsas(2, 640, 640, 0, 0.2, 1));
    teeLaatikko(400, 258, 0, 1.1, true, true);
    teeLaatikko(880, 258, 0, 1.1, true, true);

    objectives(Objective::Deliver, [] {
        teePaketti(2, 240, 253, 0, 1, false);
        teePaketti(1, 1030, 242, 0, 1.3, false);
    });

    placeHeroes({330, 240}, {945, 240});
    teeMaali(640, 180, 1.1);
    setTarget(2, "pp>M");
}

} // namespace ronkoland::chapter02
