#include "chapters/chapter06/levels.hpp"

namespace ronkoland::chapter06 {

namespace {

/// Builds what a level's coins are: gold to be eaten.
void coins(std::initializer_list<std::pair<Vec2, double>> places) {
    objectives(Objective::Destroy, [=] {
        for (const auto& [at, scale] : places) {
            teeRaha(1, at.x, at.y, 0, scale);
        }
    });
}

} // namespace

/// Seen upright: the first hold. One coin lies on a shelf of the upper hold, past the piranha; the other is shut in a
/// locker down below. The trapdoor in the deck has fallen open and hangs down, which is the way to the lower hold;
/// there, lift the locker's lid by its handle to get at the gold.
void level2() {
    level.taustakuva = "puu";
    setUp({.aika = 80, .aika2 = 70, .z = 0.6, .turned = true});
    teeReunat(true, false, false, false);
    seaWater({700, 400}, 7);

    teeTaustaPala(6, 420, 0, -90, 1.3, false);
    teeTaustaPala(2, -330, -60, -90, 1.5, false);
    // The floor of the lower hold, the deck across the middle and the shelves of the upper hold.
    for (const double y : {670, 400, 130}) {
        brownSlab(9, 1255, y, 90, 1);
    }
    brownSlab(9, 650, 600, 90, 1.15);
    brownSlab(9, 650, 105, 90, 0.6);
    brownSlab(9, 330, 678, 90, 0.7);
    brownSlab(9, 420, 110, 90, 0.65);

    // The trapdoor that has fallen open, and the locker on the floor below with its lid shut.
    teeLuukku(1, 640, 388, 90, 0.8, -1, true, false);
    brownSlab(8, 1185, 280, 90, 0.27);
    brownSlab(8, 1185, 40, 90, 0.27);
    teeLuukku(1, 1120, 280, -90, 1.1, 1, false, false);

    teeTykki(600, 500, -90, 1, 1);
    teeLaatikko(605, 100, -90, 1);
    teeLaatikko(540, 100, -90, 1);
    teeLaatikko(1200, 470, -90, 1, true, true);
    teeLaatikko(1200, 400, -90, 1, true, true);
    teeLaatikko(1135, 435, -90, 1, true, true);
    teeSuupala(4, 365, 150, -90, 0.6);
    teeSuupala(1, 375, 70, -90, 0.6);
    // Floats caught under the deck.
    teeKookos(690, 650, 0, 1.5);
    teeKookos(695, 570, 0, 1.5);
    teeKookos(690, 500, 0, 1.5);

    coins({{{300, 680}, 1.3}, {{1200, 160}, 1.3}});
    teeKala(2, 250, 260, 180, 0.5);
    teeKala(1, 900, 500, 0, 0.6);
    teeKala(1, 1000, 250, 180, 0.6);

    placeHeroes({585, 700}, {585, 630});
    teeMaali(1120, 680);
    bubbles();
    setTarget(2, "gg");
}

} // namespace ronkoland::chapter06
