#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// A hollow in the hillside, where the big calf sheltered from the storm. A bat hunts outside, and the wind pulls at
/// whatever flies. Bring the calf out under the bat, past the snake that hangs by the goal.
void level12() {
    setUp({.aika = 70, .aika2 = 40, .z = 0.5});
    playTrack("TaustaTuuli.mp3");
    wind(-3, -6, 2);
    teeReunat(true, false, false, false);

    dimmed(teeMaata(1, 1, 250, 850, 0, 6, 0));
    dimmed(teeMaata(2, 1, 700, 860, 0, 6, 1));
    dimmed(teeMaata(1, 1, 1150, 850, 0, 6, 1));
    dimmed(teeMaata(5, 2, 150, 535, 0, 4, 0));
    dimmed(teeMaata(6, 2, 1210, 150, 0, 3, 1));
    dimmed(teeBambu(2, 840, 612, 0, 1.6, true));
    teeLaatikko(700, 600, 0, 1);
    teeDynamiitti(760, 610, 0, 1);
    teeLyhty(3, 420, 610, 180, 1, 0.79);
    teeSuupala(1, 370, 640, 0, 0.5);
    teeSuupala(1, 960, 610, 0, 0.5);
    teeSuupala(1, 1150, 620, 0, 0.5);
    teeAnkkuri();
    teeKaarme(2, 10, 1075, 345, 0, 2, false);
    teeLepakko(1, 900, 260, 0, 1.5, 40, 0);

    objectives(Objective::Deliver, [] { teePikkuNorsu(1, 190, 585, 0, 3.072); });

    placeHeroes({500, 560}, {600, 560});
    teeMaali(1185, 570);
    setTarget(1, "n>M");
}

} // namespace ronkoland::chapter07
