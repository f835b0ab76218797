#include "chapters/episode102/levels.hpp"

namespace ronkoland::episode102 {

/// Four reindeer are lost on the ice of a dark cave, between saws in its walls and one hanging over the ice. The only
/// light is the lantern by the goal, high on the left: fly down into the dark for each and bring it up into the light.
void level14() {
    level.taustakuva = "talvi1";
    setUp({.aika = 99, .aika2 = 85, .z = 0.5});

    // The frozen pool fills the cave's floor between its banks.
    teeVesi(2, 2, 700, 730, 0, 2.579);
    teeMaata(1, 3, 700, 880, 0, 3.6, 0);
    teeMaata(1, 3, 110, 650, 0, 1.6, 0);
    teeMaata(1, 3, 1240, 645, 0, 1.4, 1);

    // The cave's walls and roof, with a saw in each wall and one in the tip of the roof's icicle.
    teeMaata(3, 3, -30, 380, 90, 2.2, 0);
    teeMaata(3, 3, 1320, 390, -90, 2.2, 0);
    teeMaata(4, 3, 760, 60, 180, 2.4, 0);
    teeMaata(2, 3, 1150, 20, 180, 1.6, 0);
    teeSirkkeli(35, 470, 2, -0.06);
    teeSirkkeli(1245, 470, 2, 0.06);
    teeSirkkeli(760, 215, 1.6, 0.06);
    teePiikit(1060, 80, 180, 1.4, true);
    teeKeihas(245, 520, -75, 1.379, true);
    teeKeihas(1165, 500, -105, 1.379, true);

    // The goal's ledge on its post, with the lantern standing on it.
    teeKivipaasi(9, 3, 230, 270, 0, 0.9, 1, true);
    teeKivipaasi(8, 3, 200, 440, 0, 1.1, 1, true);
    teeLyhty(2, 320, 225, 0, 1.3, 0.9);

    objectives(Objective::Deliver, [] {
        reindeer({440, 530}, 0, 0.6);
        reindeer({610, 525}, 0, 0.7);
        reindeer({790, 525}, 0, 0.7);
        reindeer({970, 520}, 0, 0.8);
    });

    placeHeroes({130, 210}, {230, 210});
    teeMaali(230, 120);
    setTarget(4, "ZZZZ");
}

} // namespace ronkoland::episode102
