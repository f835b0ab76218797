#include "chapters/episode102/levels.hpp"
#include "chapters/set_pieces/saw_rig.hpp"

namespace ronkoland::episode102 {

/// Three reindeer stand on the thick ice of the pond. Two saws swing down from above on long arms and cross above the
/// goal: bring each reindeer in low, under their passes, and wait on the bench out of their way.
void level8() {
    level.taustakuva = "taivas2";
    setUp({.aika = 55, .aika2 = 45, .z = 0.8});
    teeIlmasto(Weather::Lumisade);

    // The pond runs off to the right; its thick ice holds anything. The heroes' bench stands on the left bank.
    building.jaaEiHajoa = true;
    teeVesi(2, 2, 760, 790, 0, 2.2);
    teeMaata(1, 3, 760, 1010, 0, 3.4, 0);
    teeMaata(3, 3, -100, 700, 0, 4, 0);
    teeBambu(2, 150, 540, -90, 3, true);

    // Spears in the snow of the bank, and frozen into the ice at the far end.
    teeKeihas(15, 600, -105, 0.81, true);
    teeKeihas(60, 640, -95, 0.979, true);
    teeKeihas(1240, 655, -100, 0.81, true);
    teeKeihas(1272, 665, -92, 1.066, true);

    // Two saws on arms that hang from above, turning the same way.
    for (const double x : {440.0, 840.0}) {
        const Object arm = spinning(-60, teePolkky(2, x, -110, 90, 1.4, true));
        mountSaw(arm, {0, 291}, 1);
        teeKivipaasi(6, 3, x, -110, 90, 1.2, 1, true)->toFront();
    }

    objectives(Objective::Deliver, [] {
        reindeer({480, 560}, 0, 0.4);
        reindeer({790, 555}, 0, 0.5);
        reindeer({1090, 550}, 0, 0.6);
    });

    placeHeroes({160, 470}, {250, 470});
    teeMaali(640, 360);
    setTarget(3, "ZZZ");
}

} // namespace ronkoland::episode102
