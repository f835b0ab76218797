#include "chapters/chapter03/levels.hpp"

namespace ronkoland::chapter03 {

/// The belt carries the map piece towards a saw that never stops: snatch it off on the way, before the gear at the
/// end hands it to the blade.
void level8() {
    level.taustakuva = "kiina1";
    level.kaannatausta = true;
    setUp({.aika = 65, .aika2 = 50, .z = 0.4});

    teeTaustaPala(2, 430, -60, 0, 3, false);
    teeMaata(1, 1, 330, 885, 0, 4.3, 0);
    teeMaata(1, 1, 990, 885, 0, 4.3, 1);
    teeLiukuhihna(520, 720, 0, 1.5, 1, BeltEnd::None, BeltEnd::Gear);
    teeKivipaasi(5, 1, 175, 735, 0, 1.2, 1, true);
    teeSirkkeli(1080, 690, 3, 1);

    // The pavilion on its platform, over the saw.
    teeKivipaasi(8, 1, 960, 640, 0, 0.6, 1, true);
    teeKivipaasi(8, 1, 1240, 640, 0, 0.6, 1, true);
    teeKivipaasi(9, 1, 1100, 555, 0, 1.3, 1, true);
    teeKivipaasi(3, 1, 1235, 745, 0, 1, -1, true);
    teePaviljonki(12, 1100, 410, 0, 1.7, 1);

    // The lookout at the start.
    teeKivipaasi(4, 1, 60, 700, 0, 1.5, 1, true);
    teeKivipaasi(5, 1, 60, 612, 0, 0.9, 1, true);

    objectives(Objective::Protect, [] {
        teePanda(1100, 500, 0, 3);
        teePanda(60, 565, 0, 2.2);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(300, 690, 0, 1.1); });

    placeHeroes({130, 680}, {250, 640});
    teeMaali(230, 300);
    setTarget(1, "m>M");
}

} // namespace ronkoland::chapter03
