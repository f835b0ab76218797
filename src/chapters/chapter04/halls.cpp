#include "chapters/chapter04/levels.hpp"

namespace ronkoland::chapter04 {

/// The dark mill of the temple: a long belt runs the length of the hall into a huge saw. Drop each ninja onto the
/// belt and let it ride to the blade, or straight onto the blade from the perch above it; the calves on the ledges
/// must stay off the belt.
void level9() {
    level.taustakuva = "temppeli";
    setUp({.aika = 70, .aika2 = 60, .z = 0.5});

    teeLiukuhihna(500, 640, 0, 2, 1, BeltEnd::None, BeltEnd::None);
    teeSirkkeli(1250, 630, 4.333, -1);
    teeKivipaasi(9, 1, 300, 790, 0, 2.2, 1, true);
    teeKivipaasi(9, 1, 900, 790, 0, 2.2, 1, true);
    teeKivipaasi(9, 1, 140, 380, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 500, 440, 0, 0.7, 1, true);
    teeKivipaasi(9, 1, 840, 360, 0, 0.9, 1, true);
    teeKivipaasi(8, 1, 10, 500, 0, 0.7, 1, true);
    teeKivipaasi(5, 1, 40, 340, 0, 0.5, 1, true);
    teeKivipaasi(5, 1, 960, 320, 0, 0.5, 1, true);
    teeKivipaasi(9, 1, 1070, 250, 0, 0.5, 1, true);
    const Object beam = teeKivipaasi(9, 1, 640, 40, 0, 1.6, 1, true);
    teeKiinaLyhty(450, 120, 0, 1.3, beam);
    teeKiinaLyhty(570, 120, 0, 1.3, beam);
    teeKiinaLyhty(710, 120, 0, 1.3, beam);
    teeKiinaLyhty(830, 120, 0, 1.3, beam);

    objectives(Objective::Destroy, [] {
        teeApina(2, 230, 340, 0, 1.6);
        teeApina(2, 1070, 210, 0, 1.6);
        teeApina(2, 780, 320, 0, 1.6);
    });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 100, 330, 0, 2);
        teePikkuNorsu(1, 890, 310, 0, 2);
    });

    placeHeroes({460, 400}, {550, 400});
    teeMaali(300, 200);
    teePimeys(4, 0, 0, 0.6, 90, 6, 9.4);
    setTarget(3, "aaa");
}

} // namespace ronkoland::chapter04
