#include "chapters/chapter07/levels.hpp"
#include "chapters/set_pieces/hanging_lantern.hpp"

namespace ronkoland::chapter07 {

/// A yard under the ridge in the gale. The parcels lie among iron boxes up the slope, one of them down in a barrel,
/// and the lamp on its long chain swings with the wind. Bring each one home against the gusts, over the spiked
/// ditch, and under the bats.
void level8() {
    setUp({.aika = 90, .aika2 = 70, .z = 0.5});
    playTrack("TaustaTuuli.mp3");
    rain(1.4);
    wind(-3, -8, 8);
    teeReunat(true, false, true, true);

    dimmed(teeMaata(1, 1, 280, 860, 0, 5, 0));
    dimmed(teeMaata(3, 2, 1150, 690, 0, 6, 1));
    dimmed(teeMaata(4, 2, 1200, 380, 0, 3, 1));
    dimmed(teeMaata(1, 1, 760, 900, 0, 3, 1));
    teePiikit(600, 770, 0, 1.4, true);
    teePiikit(700, 770, 0, 1.4, true);
    teeTaustaSeitti(1, 1215, 60, 0, 1.4);
    teeTaustaSeitti(1, 470, 70, 0, 1.6, true);
    hangLantern({470, 0}, {.power = 2, .light = 0.8, .scale = 1.7, .links = 11, .linkScale = 1.2});
    teeLaatikko(880, 535, 0, 1, true, true);
    teeLaatikko(1070, 535, 0, 1, true, true);
    teeLaatikko(1110, 265, 0, 1, true, true);
    dimmed(teeKivi(1, 1300, 575, 0, 1.2, true));
    dimmed(teeKivi(2, 1262, 260, 0, 1.3, true));
    teeTynnyri(1, 1165, 565, 0, 1.2);
    teeLepakko(1, 760, 140, 0, 0.8, 30, -10);
    teeLepakko(1, 960, 330, 0, 0.7, 20, -30);
    teeLepakko(1, 620, 240, 0, 0.75, 40, -20);
    teeSuupala(1, 1220, 220, 0, 0.5);
    teeSuupala(2, 330, 650, 0, 0.5);
    teeSuupala(4, 1060, 480, 0, 0.6);

    objectives(Objective::Deliver, [] {
        teePaketti(2, 975, 535, 0, 1);
        teePaketti(1, 1165, 560, 0, 1);
        teePaketti(2, 1190, 260, 0, 1);
    });

    placeHeroes({150, 650}, {240, 650});
    teeMaali(380, 440);
    setTarget(3, "ppp");
}

} // namespace ronkoland::chapter07
