#include "chapters/chapter07/levels.hpp"
#include "core/waterfall.hpp"

namespace ronkoland::chapter07 {

/// A camp by the falls in the first rain. The long parcel lies under the falling water at the mouth of the cave where
/// the bats hunt; the calves shelter under the platform across the pool. Carry the parcel out of the stream, which
/// drags it down twice as hard, and keep the swinging load off the lantern on the brink: in the pool it goes out for
/// good.
void level3() {
    setUp({.aika = 90, .aika2 = 75, .z = 0.4});
    playTrack("TaustaSade.mp3");
    rain(1.5);
    teeReunat(true, false, false, true);

    dimmed(teeMaata(1, 1, 640, 1000, 0, 10, 0));
    dimmed(teeMaata(5, 2, 110, 455, 0, 8.5, 0));
    dimmed(teeMaata(3, 1, 1180, 720, 0, 7, 1));
    teeVesi(2, 1, 545, 690, 0, 1.3);
    teeVesiputous(60, -20, 90, 1.9, false, true);
    teeTaustaSeitti(1, 1200, 80, 0, 2);
    teeTaustaSeitti(1, 480, 80, 0, 2, true);
    teeOlkiMaja(4, 930, 424, 0, 1.6);
    teeLyhty(2, 775, 590, 0, 1, 0.8);
    teeSuupala(4, 930, 470, 0, 0.7);
    teeLepakko(1, 90, 450, 0, 1.2, -30, 10);
    teeLepakko(1, 380, 160, 0, 1, -40, -20);
    teeLepakko(1, 560, 300, 0, 1.4, -30, 20);

    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 880, 575, 0, 1.5);
        teePikkuNorsu(1, 940, 575, 0, 1.2);
        teePikkuNorsu(1, 1000, 575, 0, 1.5, -1);
    });
    objectives(Objective::Deliver, [] { teePaketti(2, 340, 490, 0, 1); });

    placeHeroes({1130, 560}, {1210, 580});
    teeMaali(640, 220);
    setTarget(1, "p");
}

} // namespace ronkoland::chapter07
