#include "chapters/episode102/levels.hpp"
#include "chapters/set_pieces/hanging_lantern.hpp"
#include "chapters/set_pieces/saw_rig.hpp"

namespace ronkoland::episode102 {

/// Three reindeer are lost in the dark of the ice cellar, two of them on the shelves of its far wall beyond a saw that
/// sweeps under the roof. One lantern on a long cable lights the way; the pineapple is kept in the crate under a lid.
void level13() {
    level.taustakuva = "talvi1";
    setUp({.aika = 99, .aika2 = 85, .z = 0.3});

    // The pool fills the floor between the banks.
    teeVesi(2, 2, 640, 760, 0, 3.621);
    teeMaata(1, 3, 640, 880, 0, 3, 0);
    teeMaata(1, 3, 90, 690, 0, 2.2, 0);
    teeMaata(1, 3, 1200, 690, 0, 2.2, 1);
    teeKuusi(45, 560, 0, 3.7);
    teeKivipaasi(5, 3, 262, 645, 0, 1, 1, true);

    // The cellar's roof beams and walls; the lantern hangs from the middle beam.
    teeKivipaasi(9, 3, 220, 15, 0, 2.6, 1, true);
    const Object middle = teeKivipaasi(9, 3, 650, 15, 0, 2.6, 1, true);
    teeKivipaasi(9, 3, 1080, 15, 0, 2.6, 1, true);
    teeKivipaasi(8, 3, 12, 330, 0, 3, 1, true);
    teeKivipaasi(8, 3, 1268, 360, 0, 3.5, 1, true);
    hangLantern({640, 35}, {.power = 2, .light = 0.8, .scale = 1.7, .links = 11, .linkScale = 1.5}, middle);
    teePiikit(1120, 40, 180, 2.2, true);

    // The far wall's shelves on their brackets, and the crate under them with its lid.
    teeKivipaasi(8, 3, 1125, 605, 0, 0.55, 1, true);
    teeKivipaasi(9, 3, 1190, 230, 0, 0.85, 1, true);
    teeKivipaasi(9, 3, 1190, 370, 0, 0.85, 1, true);
    teeKivipaasi(5, 3, 1245, 253, 0, 0.7, 1, true);
    teeKivipaasi(5, 3, 1245, 393, 0, 0.7, 1, true);
    teeKivipaasi(5, 3, 1130, 557, 0, 0.6, 1, true);
    teeLuukku(1, 1235, 535, 0, 1.2, -1, false, false);

    // The saw sweeps the far shelves' approach from under the roof; a lever on the near wall turns it the other way.
    const Object arm = spinning(-100, teePolkky(2, 820, 95, 90, 1.9, true));
    mountSaw(arm, {0, 148}, 1.5);
    teeKivipaasi(3, 3, 820, 62, 0, 2.908, 1, true)->toFront();
    teeVipu(LeverAction::ReverseSpin, arm, 35, 230, 0, 2);

    // The spear across the near bank, and its lever, which lowers it.
    const Object spear = teeKeihas(260, 430, -180, 3.037, true);
    teeVipu(LeverAction::Turn, spear, 35, 360, 0, 2, -230, 0, 3500);

    teeSuupala(1, 1150, 200, 0, 0.9);
    teeSuupala(3, 1150, 345, 0, 0.7);
    teeSuupala(2, 40, 640, 0, 0.7);
    teeSuupala(4, 1190, 630, 0, 0.9);

    objectives(Objective::Deliver, [] {
        reindeer({1205, 190}, 0, 1);
        reindeer({1205, 330}, 0, 1);
        reindeer({470, 600}, 0, 1);
    });

    placeHeroes({100, 610}, {170, 610});
    teeMaali(640, 625, 2);
    setTarget(3, "ZZZ");
}

} // namespace ronkoland::episode102
