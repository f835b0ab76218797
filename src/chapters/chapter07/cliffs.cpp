#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// A cliff in the gale, seen upright. The wind swings from side to side, and the one lantern lights only the foot of
/// the rock, where the snakes crawl. The parcels lie on shelves high on either side: carry each up the open face,
/// leaning into the wind, to the goal at the top. Whoever takes the lantern up sees the way but has no trunk free.
void level6() {
    level.taustakuva = "tahdet2";
    setUp({.aika = 60, .aika2 = 45, .z = 0.6, .turned = true});
    playTrack("TaustaTuuli.mp3");
    rain(1.4);
    wind(3, -10, 10);
    teeReunat(true, false, false, true);

    dimmed(teeMaata(1, 2, 1320, 390, -90, 3.7, 0), 130);
    dimmed(teeMaata(1, 2, 860, 855, 0, 3.2, 0), 130);
    dimmed(teeMaata(2, 2, 300, 860, 0, 2.6, 1), 130);
    dimmed(teeMaata(4, 2, 420, -30, -90, 1.8, 0), 130);
    teeOlkiMaja(5, 1000, 650, -90, 1);
    teeOlkiMaja(5, 760, 650, -90, 1);
    teeOlkiMaja(5, 520, 650, -90, 1);
    teeOlkiMaja(5, 400, 130, 90, 1);
    dimmed(teeKivipaasi(9, 3, 1178, 250, -90, 0.5, 1, true));
    teeOlkiMaja(2, 1016, 250, -90, 1);
    dimmed(teePuu(2, 1, 1060, 430, -90, 0.8, 1), 130);
    teeLaatikko(1160, 470, -90, 1);
    teeLyhty(2, 1175, 380, -90, 1, 0.95);

    teeKaarme(2, 6, 1175, 650, 0, 1);
    teeKaarme(3, 8, 1175, 730, 0, 1);
    teeKaarme(2, 6, 975, 640, 0, 1);
    teeKaarme(1, 10, 1180, 560, 180, 1);
    teeAnkkuri();
    const Object skull = teePaakallo(420, 120, -90, 0.9);
    teePiuha(1, 8, 280, 120, -90, 0.8, level.ankkuri, skull);
    skull->toFront();
    teePaakallo(730, 690, -90, 0.9);
    teePaakallo(370, 110, -90, 0.9);

    objectives(Objective::Deliver, [] {
        teePaketti(2, 725, 640, -90, 1);
        teePaketti(1, 365, 160, -90, 1);
    });

    placeHeroes({1150, 60}, {1150, 150});
    teeMaali(160, 400);
    setTarget(2, "pp");
}

} // namespace ronkoland::chapter07
