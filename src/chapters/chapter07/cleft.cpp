#include "chapters/chapter07/levels.hpp"
#include "chapters/set_pieces/spider_web.hpp"

// Laid out as an upright page, where what stands at (across, down) on the page is at (down, 800 - across) in the
// level.

namespace ronkoland::chapter07 {

/// A dark cleft in the gale, seen upright. The parcels lie in a cave whose mouth a stone beam bars: either lever, on
/// the cave's roof or down on the floor of the cleft, swings the beam out flat, and the next flip of either swings it
/// back. Two snakes hang from the overhang on the way home, and a spider waits in its web in the corner of the floor.
void level9() {
    level.taustakuva = "tahdet2";
    setUp({.aika = 85, .aika2 = 70, .z = 0.5, .turned = true});
    playTrack("TaustaTuuli.mp3");
    rain(1.4);
    wind(3, -6, 6);

    dimmed(teeMaata(1, 2, 1320, 400, -90, 4.5, 0));
    dimmed(teeMaata(5, 2, 640, 120, -90, 5.5, 1));
    dimmed(teeMaata(4, 2, 380, 720, -90, 3, 1));
    dimmed(teeKivipaasi(5, 2, 725, 215, -90, 1.1, 1, true));
    dimmed(teeKivi(1, 1175, 405, 0, 1.1, true));
    const Object beam = withType(BodyType::Kinematic, teePolkky(2, 588, 370, 0, 0.8, true));
    teeVipu(LeverAction::Turn, beam, 462, 250, -90, 1.3, 90, 0, 1000);
    teeVipu(LeverAction::Turn, beam, 1140, 180, 0, 1.3, 90, 0, 1000);
    withSpider(teeTaustaSeitti(1, 985, 620, 90, 2.6), SpiderKind::Pouncing, {100, 150}, -110, 1.8);
    teeAnkkuri();
    teeKaarme(2, 10, 465, 660, -90, 1, false);
    teeKaarme(3, 12, 420, 610, -90, 1, false);
    teeLepakko(1, 850, 350, 0, 1, 20, -30);
    teeLepakko(1, 250, 150, 0, 1.2, -30, -20);
    teeLyhty(-1, 545, 385, -90, 1, 0, 1);
    teeLyhty(-1, 300, 790, -90, 1, 0, -1);
    teeSuupala(1, 1145, 610, -90, 0.5);
    teeSuupala(2, 640, 200, -90, 0.5);
    teeSuupala(3, 340, 740, -90, 0.5);

    objectives(Objective::Deliver, [] {
        teePaketti(1, 682, 305, -90, 1);
        teePaketti(1, 682, 265, -90, 1);
    });

    placeHeroes({1130, 330}, {1130, 250});
    teeMaali(200, 600);
    teePimeys(7, 0, 0, 0.7, 0, 6, 6);
    setTarget(2, "pp");
}

} // namespace ronkoland::chapter07
