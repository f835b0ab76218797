#include "chapters/chapter07/levels.hpp"
#include "chapters/set_pieces/spider_web.hpp"

// Laid out as an upright page, where what stands at (across, down) on the page is at (down, 800 - across) in the
// level.

namespace ronkoland::chapter07 {

/// A gorge in the gale, seen upright. The zebra grazes at its foot, under the old statue and beside a stick of
/// dynamite whose detonator lies loose in the grass. Lift it straight up the gorge, leaning into the wind as it swings
/// from side to side, between the spider's web and the snake under the ledge, and keep the load off the plunger.
void level5() {
    level.taustakuva = "tahdet2";
    setUp({.aika = 80, .aika2 = 65, .z = 0.5, .turned = true});
    playTrack("TaustaTuuli.mp3");
    rain();
    wind(3, -5, 5);
    teeReunat(true, false, false, true);

    dimmed(teeMaata(1, 2, 1310, 600, -90, 4, 0), 130);
    dimmed(teeMaata(2, 2, 1300, 150, -90, 4, 1), 130);
    // The gorge's walls run up off the page, and each crag juts out of one of them.
    dimmed(teeMaata(1, 2, 300, -25, 180, 3.8, 0), 130);
    dimmed(teeMaata(1, 2, 140, 830, 0, 2.4, 1), 130);
    dimmed(teeMaata(4, 2, 640, 90, -90, 3, 0), 130);
    dimmed(teeMaata(4, 2, 330, 760, -90, 2.4, 1), 130);
    tinted({160, 160, 160}, withType(BodyType::Static, teeNorsuPatsas(1, 1085, 690, -90, 1.1, 1)));
    withSpider(teeTaustaSeitti(2, 480, 700, 0, 1), SpiderKind::Still, {-20, 0}, -10, 1.3);
    teeTaustaSeitti(1, 90, 90, 0, 1.4);
    teeKaarme(1, 12, 690, 150, -90, 1, false);
    teeRajaytin(1175, 200, -90, 0.8);
    teeDynamiitti(1180, 310, -90, 1.4);
    teeNuija(500, 80, 0, 1);
    teeLyhty(2, 240, 730, -90, 1, 0.9);
    teeSuupala(4, 1170, 60, -90, 0.6);
    teeSuupala(1, 522, 150, -90, 0.5);

    objectives(Objective::Deliver, [] { teeSeepra(1160, 420, -90, 0.8); });

    placeHeroes({1150, 505}, {1150, 550});
    teeMaali(250, 200);
    setTarget(1, "z>M");
}

} // namespace ronkoland::chapter07
