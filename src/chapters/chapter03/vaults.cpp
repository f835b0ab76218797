#include "chapters/chapter03/levels.hpp"

namespace ronkoland::chapter03 {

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
