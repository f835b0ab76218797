#include "chapters/chapter03/levels.hpp"

// Turned levels: each is laid out as an upright page, where what stands at (across, down) on the page is at
// (down, 800 - across) in the level.

namespace ronkoland::chapter03 {

/// A floor of stone splits the tower garden in two. Flip the lever by the gong: the stone arm in the floor swings
/// up and over, slowly, and opens the way to the map piece on its island, past the pandas' ledge and the slow saw.
void level5() {
    level.taustakuva = "kiina1";
    setUp({.aika = 80, .aika2 = 60, .z = 0.5, .turned = true});

    teeVesi(2, 1, 1180, 400, -90, 2.177);
    teePaviljonki(3, 127, 670, -90, 2.3, 1, -1);
    teeKongi(60, 585, -90, 2);

    // The upper floor, with the start ledge on its post.
    teeKivipaasi(9, 1, 352, 630, -90, 1.17, 1, true);
    teeKivipaasi(8, 1, 484, 740, -90, 0.77, 1, true);
    teeKivipaasi(9, 1, 612, 698, -90, 0.71, 1, true);
    const Object floor = teeKivipaasi(9, 1, 612, 200, -90, 1.38, 1, true);
    teeKivipaasi(5, 1, 575, 45, -90, 0.8, 1, true);
    const Object arm = withType(BodyType::Static, teePolkky(2, 606, 400, -270, 1.5));
    teeVipu(LeverAction::Turn, arm, 480, 722, -60, 1, -100, 0, 20000);
    teeKiinaLyhty(666, 180, -90, 1.5, floor);
    teeKiinaLyhty(666, 80, -90, 1.5, floor);

    // The lower floor: two piers in the pool, a ledge and an island.
    teeKivipaasi(8, 1, 860, 760, -90, 1.6, 1, true);
    teeKivipaasi(8, 1, 860, 20, -90, 1.6, 1, true);
    teeKivipaasi(9, 1, 860, 650, -90, 0.76, 1, true);
    teeKivipaasi(5, 1, 1080, 400, -90, 1.6, 1, true);
    teeKivipaasi(4, 1, 1200, 400, -90, 1.6, 1, true);
    teeSirkkeli(900, 220, 2.766, -0.1);

    objectives(Objective::Protect, [] {
        teePanda(520, 45, -90, 1.6);
        teePanda(560, 150, -90, 2.2);
        teePanda(820, 710, -90, 1.8);
        teePanda(820, 600, -90, 2);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(1025, 400, -90, 0.6); });

    placeHeroes({300, 520}, {250, 470});
    teeMaali(300, 180);
    setTarget(1, "m>M");
}

/// The map piece waits on the top balcony of a tall pavilion. Slip in under the roof, lift it out without brushing the
/// eaves, and carry it past the spikes on the plinth to the goal on the lookout post.
void level6() {
    level.taustakuva = "kiina4";
    level.kaannatausta = true;
    setUp({.aika = 80, .aika2 = 50, .z = 0.6, .turned = true});

    teeKivipaasi(9, 1, 1250, 380, -90, 2, 1, true);
    teeKivipaasi(8, 1, 1046, 760, -90, 1, 1, true);
    teeKivipaasi(5, 1, 836, 760, -90, 1, 1, true);
    teeKivipaasi(5, 1, 1196, 500, -90, 1, 1, true);
    teePaviljonki(13, 1037, 340, -90, 1.7, 1);
    teePiikit(1205, 240, -90, 1.5, true);
    // An unseen stop, so that the panda beyond the spikes can't roll onto them.
    teeKivipaasi(4, 1, 1166, 152, -90, 1, 1, true)->setAlpha(0);

    objectives(Objective::Protect, [] {
        teePanda(905, 340, -90, 2.44);
        teePanda(1140, 500, -90, 1.6);
        teePanda(1160, 72, -90, 2);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(650, 340, -90, 0.6); });

    placeHeroes({1180, 690}, {1100, 690});
    teeMaali(680, 670);
    setTarget(1, "m>M");
}

/// A stone bridge hangs from the crag and floors the whole gorge; the map piece lies far below it. Press the
/// detonator on its high post to blow the stick on the bridge, and fly down through the gap to the block
/// that the piece lies on.
void level7() {
    level.taustakuva = "kiina4";
    setUp({.aika = 99, .aika2 = 80, .z = 0.6, .turned = true});

    teeMaata(1, 1, 660, 740, -90, 1.2, 0);
    const Object crag = teeMaata(4, 1, 640, 110, -96, 2, 0);
    const Object bridge = teeKiinaSilta(600, 390, -89, 0.67, 1, true);
    weld(crag, bridge, crag->position());
    crag->toFront();

    teeKivipaasi(9, 1, 1262, 400, -90, 2.3, 1, true);
    teeKivipaasi(5, 1, 1190, 540, -90, 1, 1, true);
    teeKivipaasi(4, 1, 1106, 70, -90, 2, 1, true);

    // The detonator waits on a post high above the bridge, out of reach of the blast.
    teeKivipaasi(8, 1, 385, 770, -90, 1.2, 1, true);
    teeKivipaasi(9, 1, 160, 735, -90, 0.5, 1, true);
    teeRajaytin(122, 735, -90, 0.8);
    teeDynamiitti(560, 390, -90, 2.1);
    teeLaatikko(545, 520, -90, 1);
    teeLaatikko(485, 520, -90, 1);
    teeLaatikko(545, 260, -90, 1);
    for (const auto& [x, y] : {std::pair{1190, 470}, {1190, 410}, {1130, 440}, {1190, 350}, {1190, 290}}) {
        teeLaatikko(x, y, -90, 1, false, true);
    }

    objectives(Objective::Protect, [] {
        teePanda(1170, 740, -90, 1.5);
        teePanda(1170, 650, -90, 1.5);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(958, 80, -90, 0.8); });

    placeHeroes({560, 700}, {540, 650});
    teeMaali(260, 200);
    setTarget(1, "m>M");
}

} // namespace ronkoland::chapter03
