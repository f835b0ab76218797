#include "chapters/chapter05/levels.hpp"
#include "chapters/set_pieces/hanging_lantern.hpp"

namespace ronkoland::chapter05 {

/// The witch doctor wants a stick of dynamite brought to him burning, and a burning stick soon bursts, in the trunk
/// too. So don't carry the fire home: hold the stick's end in the torch's flame on the cliff, right over the goal, and
/// let it drop the moment it catches. The monkey's doll floats by the torch: take it away first, or a bump sends it
/// into the flame, and the monkey asleep in its hut burns with it.
void level15() {
    setUp({.aika = 99, .aika2 = 75, .z = 0.5});
    teeReunat(true, false, false, true);

    // The clearing's floor, the ledge that the heroes start on, and the canopy overhead.
    teeMaata(1, 1, 330, 880, 0, 4, 0);
    teeMaata(2, 1, 1000, 882, 0, 4, 1);
    teeMaata(3, 1, 40, 420, 0, 2.4, 1);
    teeMaata(6, 1, 640, 0, 0, 4.2, 2);

    // The paving that the hut stands on.
    teeKivipaasi(9, 1, 880, 762, 0, 0.9, 1, true);

    // The cliff with the torch on its face, over the goal.
    teeKivipaasi(9, 1, 1245, 560, 90, 1.3, 1, true);
    teeSoihtu(2, 1165, 470, 0, 2);

    // The banana on its frame, tempting, above the calves: two uprights in the ground and a crossbar across their tops.
    teeBambu(2, 590, 714, 0, 1.7, true);
    teeBambu(2, 650, 714, 0, 1.7, true);
    teeBambu(2, 620, 660, 90, 1, true);
    teeSuupala(1, 620, 630, 0, 0.8);

    const Object slab = teeKivipaasi(8, 1, 760, 80, 0, 0.5, 1, true);
    hangLantern({760, 95}, {.power = 0, .light = 0, .scale = 1.5, .links = 12, .linkScale = 1.6}, slab);
    teeOlkiMaja(5, 300, 700, 0, 1.2);
    teePuu(1, 1, 130, 400, 0, 1.1, 1);

    objectives(Objective::Ignite, [] { teeDynamiitti(450, 740, 0, 1.41); });
    Object monkey;
    objectives(Objective::Protect, [&] {
        for (const double x : {360.0, 540.0, 720.0}) {
            teePikkuNorsu(1, x, 740, 0, 1);
        }
        monkey = teeApina(1, 880, 720, 0, 1);
    });
    teeOlkiMaja(1, 880, 598, 0, 2.6);
    teeVoodooNukke(3, monkey, 1020, 400, 0, 2.1, 10);

    placeHeroes({200, 330}, {280, 330});
    teeMaali(1115, 560);
    setTarget(1, "G>M");
}

} // namespace ronkoland::chapter05
