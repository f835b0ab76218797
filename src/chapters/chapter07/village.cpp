#include "chapters/chapter07/levels.hpp"

// Laid out as an upright page, where what stands at (across, down) on the page is at (down, 800 - across) in the
// level.

namespace ronkoland::chapter07 {

/// A village of straw huts in a gorge, seen upright, in the rain. The three monkeys have crept in under the roofs to
/// keep dry. Lift each roof off and set it down out of the way, then carry the monkey up to the goal; two sticks of
/// dynamite lie among the huts, so nothing must be dropped on them.
void level7() {
    level.taustakuva = "tahdet2";
    setUp({.aika = 90, .aika2 = 60, .z = 0.6, .turned = true});
    rain(1.3);

    dimmed(teeMaata(2, 1, 1310, 400, -90, 4, 0));
    dimmed(teeMaata(1, 2, 680, 860, 0, 4.2, 0));
    dimmed(teeMaata(1, 2, 560, -60, 180, 3.6, 0));
    dimmed(teeKivipaasi(8, 2, 1080, 20, -90, 1.2, 1, true));
    building.katoistakiinni = true;
    teeOlkiMaja(5, 900, 700, -90, 1);
    teeOlkiMaja(5, 560, 700, -90, 1);
    teeOlkiMaja(5, 760, 100, 90, 1);
    teeOlkiMaja(5, 420, 100, 90, 1);
    teeOlkiMaja(4, 982, 560, -90, 1);
    dimmed(teeKivipaasi(9, 3, 1172, 215, -90, 0.5, 1, true));
    teeOlkiMaja(2, 1010, 215, -90, 1);
    teeOlkiMaja(1, 830, 660, -90, 1);
    teeOlkiMaja(1, 690, 140, -90, 1);
    building.katoistakiinni = false;
    teeDynamiitti(1165, 110, -90, 1);
    teeDynamiitti(390, 90, -90, 1);
    teeLyhty(-1, 300, 770, -90, 1, 0, 1);
    teeLyhty(-1, 300, 30, -90, 1, 0, -1);
    teeSuupala(4, 525, 655, -90, 0.6);
    teeSuupala(2, 385, 160, -90, 0.5);
    teeSuupala(3, 1140, 170, -90, 0.5);

    objectives(Objective::Deliver, [] {
        teeApina(1, 865, 665, -90, 1);
        teeApina(1, 725, 140, -90, 1);
        teeApina(1, 1033, 560, -90, 1);
    });

    placeHeroes({1110, 400}, {1110, 335});
    teeMaali(200, 400);
    setTarget(3, "AAA>M");
}

} // namespace ronkoland::chapter07
