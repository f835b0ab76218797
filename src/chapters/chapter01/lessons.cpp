#include "chapters/chapter01/guides.hpp"
#include "chapters/chapter01/levels.hpp"

namespace ronkoland::chapter01 {

/// The first parcel: pick it off the knoll and carry it over the hollow, low enough to clear the thorny overhang.
void level3() {
    level.ohjeistus = 3;
    setUp({.aika = 60, .aika2 = 50, .z = 1});
    teeReunat(true, false, false, false);

    teePuu(4, 1, 1285, 330, 0, 0.8, -1);
    teeMaata(3, 1, 800, 815, 0, 1.7, 0);
    teeMaata(1, 1, 220, 775, 0, 1.9, 0);
    teeMaata(4, 1, 1190, 725, 0, 2.4, 1);
    teeMaata(1, 1, 830, 10, 0, 1.3, 2);
    teePiikit(790, 118, 176, 1, true);

    objectives(Objective::Deliver, [] { teePaketti(1, 510, 632, 0, 1); });

    placeHeroes({280, 630}, {110, 612});
    teeMaali(1150, 440);
    guideArrow({750, 450}, {0.9, 0.9}, 0, 0.7);
    showPauseHint();
    setTarget(1, "p>M");
}

} // namespace ronkoland::chapter01
