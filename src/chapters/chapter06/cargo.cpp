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

/// Seen upright: two great wheels of saws and paddles are set in the hold's sides, high in one and low in the other,
/// and the way down winds between them. Two coins lie on ledges across from the upper wheel and one across from the
/// lower; keep clear of the teeth and of the paddles' sweep on the way from ledge to ledge and down to the goal, while
/// two piranhas roam the hold.
void level5() {
    level.taustakuva = "puu";
    setUp({.aika = 60, .aika2 = 60, .z = 0.6, .turned = true});
    teeReunat(true, false, true, false);
    seaWater({700, 400}, 7);

    teeTaustaPala(2, 0, 0, -90, 2, false);
    // The sea floor, the ledge that the heroes start on and the ledges that the gold lies on.
    for (const double y : {670, 400, 130}) {
        brownSlab(9, 1255, y, 90, 1);
    }
    brownSlab(9, 200, 120, 90, 0.72);
    brownSlab(9, 420, 90, 90, 0.54);
    brownSlab(9, 590, 90, 90, 0.54);
    brownSlab(9, 1000, 710, 90, 0.54);

    // Each wheel is a saw and a gear on one axle, turning together.
    for (const auto& [at, spin] : {std::pair{Vec2{380, 740}, 50.0}, std::pair{Vec2{960, 60}, -50.0}}) {
        teeSirkkeli(at.x, at.y, 3.1, spin / 2000);
        teeRatas(at.x, at.y, 0, 1.9, spin);
    }

    coins({{{394, 150}, 1.2}, {{564, 150}, 1.3}, {{974, 660}, 1.2}});
    teeKala(2, 700, 350, 90, 0.45);
    teeKala(2, 1200, 380, -90, 0.45);

    placeHeroes({160, 190}, {160, 100});
    teeMaali(1170, 550);
    bubbles();
    setTarget(3, "ggg");
}

} // namespace ronkoland::chapter06
