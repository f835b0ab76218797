#include "chapters/chapter03/levels.hpp"

namespace ronkoland::chapter03 {

/// The vault door at the end of the hall is locked, and the dynamite that will open it is stacked beside it. Press the
/// little detonator at the other end, well out of the blast, and mind the stones that it shakes off the roof.
void level11() {
    level.kaannatausta = true;
    setUp({.aika = 90, .aika2 = 60, .z = 0.6});

    // The vault's masonry.
    teeTaustaPala(2, 470, 80, 90, 1.6, false)->scaleBy({0.7, 1.2});
    teeLuukku(1, 935, 530, -112, 0.8, 1, false, true, 90, false, false, false, -62, -95);
    teeAnkkuri();

    teeKivipaasi(9, 2, 330, 785, 0, 2.2, 1, true);
    teeKivipaasi(9, 2, 1000, 790, 0, 2, 1, true);

    // The hall's roof on its pillar by the wall, with a row of stones along its top and the lanterns under it.
    teeKivipaasi(8, 2, 250, 330, 90, 3, 1, true);
    teeKivipaasi(8, 2, 20, 570, 0, 1.1, 1, true);
    for (int i = 0; i < 15; ++i) {
        teeKivipaasi(i % 2 == 0 ? 5 : 4, 2, -110 + 60 * i, i % 2 == 0 ? 253 : 222, 0, 1.05, 1, false);
    }
    teeKiinaLyhty(260, 441, 0, 1.7, level.ankkuri);
    teeKiinaLyhty(520, 441, 0, 1.7, level.ankkuri);
    teeSuupala(1, 310, 128, 0, 0.9);
    teeSuupala(4, 490, 175, 0, 0.9);
    teeSuupala(1, 1000, 355, 0, 0.9);
    teeSuupala(4, 600, 700, 0, 0.9);

    // The vault on its two piers.
    teeKivipaasi(9, 2, 1120, 560, 0, 1.15, 1, true);
    teeKivipaasi(4, 2, 960, 670, 0, 1.4, 1, true);
    teeKivipaasi(4, 2, 1200, 670, 0, 1.4, 1, true);
    teeKivipaasi(9, 2, 1100, 395, 0, 1.2, 1, true);
    teeKivipaasi(4, 2, 1255, 478, 0, 1.05, 1, true);
    teeDynamiitti(865, 752, 0, 1.218, 400);
    teeDynamiitti(865, 718, 0, 1.2, 400);
    teeDynamiitti(865, 686, 0, 1.1, 400);

    // The detonator on its block at the far end.
    teeKivipaasi(5, 2, 100, 735, 0, 1, 1, true);
    teeRajaytin(100, 690, 0, 0.5);

    objectives(Objective::Deliver, [] { teeKartanpala(1120, 520, 0, 1); });

    placeHeroes({240, 630}, {330, 630});
    teeMaali(470, 610);
    setTarget(1, "m>M");
}

/// The temple's strongroom, seen upright: the map piece lies in a low vault behind a heavy door that stands on its
/// hinge. Take the door by its handle and tip it over, then reach in past the big stick of dynamite for the piece,
/// and keep it from the torch on the way up.
void level13() {
    level.taustakuva = "temppeli";
    setUp({.aika = 90, .aika2 = 70, .z = 0.5, .turned = true});

    teeTaustaPala(1, 0, 0, -90, 2.6, false);
    teeKivipaasi(9, 2, 1255, 400, -90, 3, 1, true);
    teeKivipaasi(9, 2, 1050, 650, -90, 1.33, 1, true);
    teeKivipaasi(5, 2, 1015, 500, -90, 0.8, 1, true);
    teeKivipaasi(5, 2, 1205, 10, -90, 1, 1, true);

    // The torch on its pillar, and the ledge by the gong.
    teeKivipaasi(8, 2, 885, 785, -90, 1, 1, true);
    teeKivipaasi(5, 2, 725, 785, -90, 0.8, 1, true);
    teeSoihtu(2, 895, 755, -90, 1);
    teeKivipaasi(9, 2, 650, 60, -90, 0.7, 1, true);
    teeKongi(75, 190, -90, 1.1);
    const Object beam = teeKivipaasi(9, 2, 30, 400, -90, 2, 1, true);
    beam->toFront();
    teeKiinaLyhty(90, 520, -90, 1.7, beam);
    teeKiinaLyhty(90, 320, -90, 1.7, beam);

    // The vault's door, and the map piece on a stand beside the big stick.
    teeLuukku(1, 1210, 420, -10, 1, -1, false, false);
    teeLaatikko(1207, 500, -90, 1, false, true);
    teeLaatikko(1207, 600, -90, 1);
    teeDynamiitti(1185, 705, -90, 3.293, 300);

    // The store beyond the door.
    teeDynamiitti(1200, 220, -90, 2.254, 300);
    teeLaatikko(1207, 300, -90, 1);
    for (const double y : {150, 105, 60}) {
        teeLaatikko(1207, y, -90, 1, false, true);
    }
    teeLaatikko(1162, 128, -90, 1, false, true);
    teeLaatikko(1162, 82, -90, 1, false, true);
    teeLaatikko(1162, 172, -90, 1);

    objectives(Objective::Deliver, [] { teeKartanpala(1168, 500, -90, 0.6); });

    placeHeroes({560, 160}, {560, 240});
    teeMaali(230, 550);
    setTarget(1, "m>M");
}

} // namespace ronkoland::chapter03
