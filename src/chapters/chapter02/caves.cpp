#include "chapters/chapter02/levels.hpp"

namespace ronkoland::chapter02 {

/// The way in is behind the waterfall: drop from the bluff through the stream, which pulls twice as hard, and duck
/// under the bluff into the cave past the spears.
void level1() {
    level.taustakuva = "viidakko";
    setUp({.aika = 40, .aika2 = 40, .z = 0.5});
    teeReunat(false, true, false, false);

    // The bluff the heroes start on, and the cave under it.
    teeMaata(1, 2, 1110, 250, 0, 3.2, 0);
    teeMaata(4, 2, 880, 330, 0, 2.4, 0);
    teeMaata(1, 2, 1180, 880, 0, 3, 1);
    teeMaata(3, 2, 1210, 770, 0, 2.2, 0);
    teeTaustaPala(2, 540, 250, 0, 2.4, true);
    teeKeihas(955, 420, 140, 0.8, true, true);
    teeKeihas(1000, 400, 150, 0.8, true, true);
    teeKeihas(985, 715, -140, 0.8, true, true);
    teeKeihas(1030, 730, -150, 0.8, true, true);

    // The pool at the foot of the fall, with two more spears in it where the stream lands.
    teeMaata(1, 2, 560, 930, 0, 3.6, 0);
    teeMaata(3, 2, 70, 730, 0, 3.2, 1);
    teeMaata(4, 2, -30, 600, 0, 2.6, 1);
    teeVesi(2, 1, 540, 780, 0, 2.54, 1);
    teeKala(1, 330, 760, 0, 1);
    teeKala(1, 760, 790, 0, 0.9);
    teeVesiputous(830, 300, -90, 2, false, true);
    teeKeihas(520, 770, -80, 0.8, true, true);
    teeKeihas(590, 780, -100, 0.8, true, true);

    placeHeroes({1150, 120}, {1230, 120});
    teeMaali(1170, 610, 1.2);
    setTarget(0, ">M");
}

} // namespace ronkoland::chapter02
