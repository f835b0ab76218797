#include "chapters/episode101/levels.hpp"

namespace ronkoland::episode101 {
namespace {

Object rock(int kind, double x, double y, double rotation, double scale, int flip = 0) {
    return tinted(kGrey, teeMaata(kind, 2, x, y, rotation, scale, flip));
}

} // namespace

/// No chainsaw tonight, only an axe. The old belt that the heroes start on runs into a saw's pit: a zombie that
/// hops onto it after you rides down into the blade. Keep the fight away from the zebra on its ledge, which the
/// zombies would bite as gladly as you.
void level4() {
    graveyard({.aika = 80, .aika2 = 60, .z = 0.5});

    teeTaustaSeitti(1, 1195, 95, 0, 0.8);
    rock(1, 200, 820, 0, 2.2);
    rock(1, 1000, 820, 0, 2.6);
    rock(1, 560, 900, 0, 0.9);
    rock(3, 1230, 740, 0, 1.1, 1);
    teeSirkkeli(565, 790, 1.4, 0.09);
    teeLiukuhihna(150, 745, 0, 0.8, 1, BeltEnd::None, BeltEnd::Gear, 0.5);

    // The ledge under the goal, with the axe on it.
    slab(9, 110, 470, 0, 0.8);
    teeKirves(150, 440, -80, 1.6, 1);

    // The shelf at the top with the stick of dynamite on its box.
    slab(8, 640, 60, 0, 0.8);
    slab(9, 640, 210, 0, 0.9);
    teeLaatikko(680, 175, 0, 1.4, true, true);
    teeDynamiitti(680, 135, 0, 1);
    teeSuupala(2, 570, 185, 0, 0.5);

    // The zebra's ledge, fenced by a loose pillar.
    slab(8, 1225, 420, 90, 0.7, true);
    tinted(kGrey, teeKivipaasi(8, 1, 1178, 357, 0, 0.35, 1, false));
    teeSuupala(3, 1250, 395, 0, 0.4);

    teeLaatikko(820, 730, 0, 1.4, true, true);
    teeSuupala(4, 960, 740, 0, 0.6);

    objectives(Objective::Protect, [] { teeSeepra(1230, 370, 0, 0.8)->zombiSyotti = true; });
    zombies(Objective::Destroy, 150, [] {
        teePikkuNorsu(1, 900, 715, 0, 2.155, 1);
        teePikkuNorsu(1, 1080, 715, 0, 2.312, 1);
        teeApina(1, 1000, 705, 0, 1.645);
        teeApina(1, 1170, 690, 0, 1.68);
    });

    placeHeroes({110, 690}, {200, 690});
    baitTheHeroes();
    teeMaali(180, 300);
    setTarget(4, "hhHH");
}

} // namespace ronkoland::episode101
