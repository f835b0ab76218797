#include "chapters/chapter06/levels.hpp"

namespace ronkoland::chapter06 {

/// Seen upright: both piranhas are shut in. The big one lies in the bilge under a long lid, which the two metal crates
/// weigh down over its handle, and one coin lies on the lid beside the weights, right over its head: eat it without
/// shoving the weights off or taking hold of the lid. The small one is shut in a locker high on the far wall, whose
/// side gate swings only inwards, so that it holds against the fish but gives to a diver who pushes on it; the second
/// coin lies on the locker's roof and the third in the open barrel on the ledge by the near wall.
void level4() {
    level.taustakuva = "puu";
    setUp({.aika = 60, .aika2 = 45, .z = 0.6, .turned = true});
    teeReunat(true, false, true, false);
    seaWater({700, 400}, 7);

    teeTaustaPala(3, 300, 120, -90, 1.5, false);
    // The sea floor, the ledge that the heroes start on and the barrel's ledge.
    for (const double y : {670, 400, 130}) {
        brownSlab(9, 1255, y, 90, 1);
    }
    brownSlab(9, 300, 690, 90, 0.8);
    brownSlab(9, 700, 690, 90, 0.8);

    // The locker on the far wall: its floor, its roof and its gate.
    brownSlab(9, 500, 110, 90, 0.8);
    brownSlab(9, 250, 110, 90, 0.8);
    teeLuukku(2, 262, 215, 0, 1.3, 1, false, false);

    // The bilge: its wall, and its lid with the weights on it.
    brownSlab(9, 1075, 360, 0, 1.25);
    teeLuukku(1, 905, 360, -90, 2, 1, false, false);
    teeLaatikko(855, 215, -90, 1, true, true);
    teeLaatikko(810, 130, -90, 1, true, true);
    teeLaatikko(1210, 520, -90, 1);

    // Among the world's objects and behind the gold, so that the coin shows in it.
    layers.maailmaoliot->insert(teeTynnyri(1, 655, 700, -90, 0.8));
    coins({{{215, 100}, 1.3}, {{655, 700}, 1}, {{868, 272}, 1.1}});
    teeKala(2, 1100, 200, 180, 1.7);
    teeKala(2, 380, 110, 180, 1);

    placeHeroes({240, 720}, {240, 640});
    teeMaali(150, 330);
    bubbles();
    setTarget(3, "ggg");
}

} // namespace ronkoland::chapter06
