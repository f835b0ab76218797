#include "chapters/chapter06/levels.hpp"

namespace ronkoland::chapter06 {

/// Seen upright: the saw pit, whose floor is three saws turning slowly; a diver who stops swimming sinks onto their
/// teeth. One coin lies on the near beam between the cannon and a spear, the other down on the guard hinged over the
/// far saw, and the piranha keeps to the depths by the near guard: go down for it, and swim back up to the goal.
void level6() {
    level.taustakuva = "puu";
    setUp({.aika = 75, .aika2 = 55, .z = 0.6, .turned = true});
    teeReunat(true, false, true, false);
    seaWater({700, 400}, 7);

    teeTaustaPala(6, 380, 0, -90, 1.3, false);
    for (const double y : {670, 400, 130}) {
        brownSlab(9, 1255, y, 90, 1);
    }
    // The ledge that the heroes start on and the goal's ledge.
    brownSlab(9, 300, 700, 90, 0.65);
    brownSlab(9, 260, 90, 90, 0.6);

    // The saws that the pit's floor turns on, slowly.
    teeSirkkeli(1178, 640, 1.3, -0.01);
    teeSirkkeli(1178, 400, 1.3, -0.02);
    teeSirkkeli(1178, 160, 1.3, -0.01);

    // The two dark beams across the pit, each with a spear standing on it.
    for (const auto& [x, y] : {std::pair{620.0, 640.0}, std::pair{830.0, 160.0}}) {
        tinted({80, 80, 80}, teePolkky(1, x, y, 90, 1, true));
    }
    teeKeihas(520, 520, 180, 0.6, true);
    teeKeihas(730, 215, 180, 0.6, true);

    // The guards over the outer saws, hinged on the walls, which lift but don't drop.
    teeLuukku(2, 1010, 5, -90, 0.8, -1, false, false);
    teeLuukku(2, 1040, 795, -90, 0.8, 1, false, false);

    teeTykki(590, 740, -90, 1, 1);
    teeLaatikko(782, 80, -90, 1);
    teeLaatikko(782, 150, -90, 1);
    teeLaatikko(717, 115, -90, 1);

    coins({{{590, 590}, 1.3}, {{975, 95}, 1.3}});
    teeKala(2, 960, 620, 180, 0.6);
    teeKala(1, 450, 300, 0, 0.6);
    teeKala(1, 700, 400, 180, 0.6);

    placeHeroes({240, 720}, {240, 640});
    teeMaali(180, 130);
    bubbles();
    setTarget(2, "gg");
}

} // namespace ronkoland::chapter06
