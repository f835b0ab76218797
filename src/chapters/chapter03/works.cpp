#include "chapters/chapter03/levels.hpp"

namespace ronkoland::chapter03 {

/// The belt carries the map piece towards a saw that never stops: snatch it off on the way, before the gear at the
/// end hands it to the blade.
void level8() {
    level.taustakuva = "kiina1";
    level.kaannatausta = true;
    setUp({.aika = 65, .aika2 = 50, .z = 0.4});

    // A low garden wall behind the belt.
    teeTaustaPala(2, -60, 260, 90, 2.4, false)->scaleBy({0.55, 1.5});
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

/// A walled hall. A long snake hangs by the goal, over a shelf of dynamite: blow it from the detonator by the
/// door, then lift the heavy map piece off the pandas' balance and carry it over the saw, clear of the torch.
void level9() {
    level.taustakuva = "kiina1";
    setUp({.aika = 85, .aika2 = 65, .z = 0.5});
    teeReunat(true, true, true, true);

    teeVesi(1, 1, 640, 800, 0, 2.58);
    teeMaata(1, 1, 210, 820, 0, 2.4, 0);
    teeMaata(1, 1, 1070, 820, 0, 2.4, 1);
    teePuu(1, 1, 50, 700, 0, 0.55, 1);
    teeKivipaasi(8, 1, 425, 840, 0, 1, 1, true);
    teeKivipaasi(8, 1, 855, 840, 0, 1, 1, true);
    teeKiikku(2, 1, 15, 0, 265, 695, 0, 1, 1);
    teeSirkkeli(640, 400, 3, 1);
    teeKivipaasi(4, 1, 895, 700, 0, 0.8, 1, true);
    teeSoihtu(2, 920, 665, 0, 1);

    // The detonator by the door, and the dynamite on its shelf by the snake, which hangs from the beam above.
    teeKivipaasi(9, 1, 70, 470, 0, 0.45, 1, true);
    teeRajaytin(75, 440, 0, 0.8, true);
    teeKivipaasi(9, 1, 1185, 150, 0, 0.6, 1, true);
    teeDynamiitti(1125, 130, 0, 1.55);
    teeDynamiitti(1185, 126, 0, 2);
    teeDynamiitti(1245, 128, 0, 1.75);
    teeKivipaasi(9, 1, 1095, 74, 0, 1.35, 1, true);
    teeKaarme(1, 14, 960, 420, 0, 2, false);
    teeKivipaasi(5, 1, 1190, 720, 0, 1, 1, true);

    objectives(Objective::Protect, [] {
        teePanda(150, 645, 0, 1.971);
        teePanda(1190, 640, 0, 2.177);
    });
    objectives(Objective::Deliver, [] { teeKartanpala(385, 655, 0, 1.3, true); });

    placeHeroes({240, 560}, {330, 520});
    teeMaali(1120, 530);
    setTarget(1, "m>M");
}

} // namespace ronkoland::chapter03
