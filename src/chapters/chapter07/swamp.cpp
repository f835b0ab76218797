#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// A dark marsh in the gale. The zebras huddle on the far bank; between them and home two crocodiles lie in the
/// hollow, facing the herd, with spikes at the foot of either bank. Fly each zebra high over the jaws, below the snake
/// that hangs from the crag, and lean into the wind as it swings.
void level10() {
    setUp({.aika = 90, .aika2 = 70, .z = 0.5});
    playTrack("TaustaTuuli.mp3");
    rain(1.3);
    wind(-3, -7, 7);
    teeReunat(true, false, false, false);

    dimmed(teeMaata(1, 1, 640, 1075, 0, 10, 0));
    dimmed(teeMaata(3, 1, -30, 720, 0, 5.6, 0));
    dimmed(teeMaata(3, 1, 1310, 700, 0, 5.6, 1));
    // The far cliff and the rock overhead that runs from it, out of which the crag juts.
    dimmed(teeMaata(1, 2, 1345, 310, 90, 3.6, 0));
    dimmed(teeMaata(1, 2, 1100, 15, 180, 2.6, 0));
    dimmed(teeMaata(4, 2, 1100, 170, 0, 3.5, 1));
    dimmed(teeKivi(1, 25, 600, 0, 1.4, true));
    teePiikit(460, 722, 0, 1.2, true);
    teePiikit(820, 722, 0, 1.2, true);
    teeKroko(570, 700, 0, 1.5, -1);
    teeKroko(725, 705, 0, 1.3, -1);
    teeAnkkuri();
    teeKaarme(2, 12, 1040, 340, 0, 1, false);
    teeLyhty(-1, 400, 640, 0, 1, 0, 1);
    teeLyhty(-1, 880, 630, 0, 1, 0, -1);
    teeSuupala(1, 375, 585, 0, 0.5);
    teeSuupala(1, 895, 560, 0, 0.5);
    teeSuupala(1, 140, 580, 0, 0.5);

    objectives(Objective::Deliver, [] {
        teeSeepra(960, 540, 0, 0.7);
        teeSeepra(1060, 540, 0, 0.7);
        teeSeepra(1150, 540, 0, 0.7);
    });

    placeHeroes({250, 560}, {330, 560});
    teeMaali(200, 320);
    teePimeys(7, 0, 0, 0.65, 0, -7, 7);
    setTarget(3, "zzz");
}

} // namespace ronkoland::chapter07
