#include "chapters/chapter02/levels.hpp"

#include "chapters/set_pieces/spider_web.hpp"

namespace ronkoland::chapter02 {
namespace {

/// The walls of a temple hall: pillars just beyond the screen's sides.
void hallWalls(double scale) {
    teeKivipaasi(8, 1, -25, 400, 0, scale, 1, true);
    teeKivipaasi(8, 1, 1305, 400, 0, scale, 1, true);
}

} // namespace

/// The first hall of the temple. The parcel waits on a shelf by the door; the calf sits on a plinth in the middle,
/// between two slow saws; and the statues on the floor shove whatever comes low.
void level6() {
    level.taustakuva = "norsut";
    setUp({.aika = 60, .aika2 = 50, .z = 0.6});
    level.mpainovoimay = 9.81;

    hallWalls(2.3);
    teeKivipaasi(9, 1, 220, 800, 0, 1.3, 1, true);
    teeKivipaasi(9, 1, 640, 800, 0, 1.3, 1, true);
    teeKivipaasi(9, 1, 1060, 800, 0, 1.3, 1, true);
    teeKivipaasi(9, 1, 220, -8, 180, 1.3, 1, true);
    teeKivipaasi(9, 1, 640, -8, 180, 1.3, 1, true);
    teeKivipaasi(9, 1, 1060, -8, 180, 1.3, 1, true);
    teeKivipaasi(9, 1, 130, 330, 0, 0.55, 1, true);
    teeKivipaasi(8, 1, 640, 628, 0, 0.875, 1, true);
    teeKivipaasi(9, 1, 640, 470, 0, 0.35, 1, true);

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

} // namespace ronkoland::chapter02
