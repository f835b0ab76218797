#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// The storm breaks at dusk over the waterhole. The zebras graze on the far bank; between them and home a slow saw
/// turns in the rock overhead, and beside the goal an upturned barrel on a shelf keeps three bats shut in, over a
/// second saw. Carry each zebra across, under the saw, and in without knocking the barrel off its shelf.
void level15() {
    level.taustakuva = "arskalasku";
    setUp({.aika = 90, .aika2 = 60, .z = 0.6});
    playTrack("TaustaTuuli.mp3");
    wind(-3, -5, 3);
    teeReunat(true, true, true, true);

    stormCloud({0, -200}, 4, 0.5);
    teeVesi(2, 1, 640, 760, 0, 1);
    dimmed(teeMaata(1, 1, 220, 780, 0, 2.6, 0), 150);
    dimmed(teeMaata(1, 1, 1060, 780, 0, 2.6, 1), 150);
    dimmed(teeMaata(1, 2, -20, 380, 90, 2.5, 0), 150);
    dimmed(teeMaata(1, 2, 640, -10, 180, 1.6, 0), 150);
    dimmed(teeMaata(1, 2, 1120, -25, 180, 1.4, 1), 150);
    teeSirkkeli(640, 80, 2.15, 0.04);
    teePalmu(475, 690, 4, 1.8);
    teePalmu(880, 690, -4, 1.8);
    teePalmu(1235, 688, -6, 2.1);

    // The barrel of bats on its shelf in the cliff, and the saw beneath the shelf.
    dimmed(teeKivipaasi(9, 3, 150, 420, 0, 0.4, 1, true));
    for (const double y : {335, 355, 375}) {
        teeLepakko(1, 140, y, 0, 0.45, 200, 100);
    }
    teeTynnyri(1, 140, 352, 180, 1.3, true, false, true);
    teeSirkkeli(80, 700, 1.851, 0.04);
    dimmed(teeMaata(1, 2, 205, 655, 90, 0.5, 0), 150);

    teeAnkkuri();
    teeKaarme(1, 10, 1030, 45, 0, 1, false);
    teeAnkkuri();
    teeKaarme(2, 6, 1190, 40, 0, 1, false);

    objectives(Objective::Deliver, [] {
        teeSeepra(1000, 620, 0, 0.65);
        teeSeepra(1150, 620, 0, 0.65);
    });

    placeHeroes({290, 600}, {370, 600});
    teeMaali(330, 360);
    setTarget(2, "zz");
}

} // namespace ronkoland::chapter07
