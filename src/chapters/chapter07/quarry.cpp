#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// An old quarry in the gale, seen upright. The calves sheltered on its ledges among loose blocks that the quarrymen
/// left standing, with their dynamite at the blocks' feet; a flashlight swings from a beam under the upper ledge. Lift
/// each calf out gently: a block knocked over onto a stick brings the ledge down.
void level13() {
    level.taustakuva = "tahdet2";
    setUp({.aika = 90, .aika2 = 70, .z = 0.5, .turned = true});
    playTrack("TaustaTuuli.mp3");
    wind(3, -5, 5);

    dimmed(teeMaata(1, 2, 1330, 400, -90, 4.5, 0));
    dimmed(teeMaata(1, 2, 700, 830, 0, 3, 0));
    dimmed(teeMaata(1, 2, 640, -30, 0, 3, 1));
    dimmed(teeMaata(1, 2, 1130, 845, 0, 2.5, 1));
    dimmed(teeMaata(1, 2, 1150, -45, 0, 2.5, 0));
    dimmed(teeMaata(1, 2, 500, 620, -90, 2, 0));
    dimmed(teeMaata(1, 2, 800, 180, -90, 2, 1));
    dimmed(teeMaata(1, 2, 300, 140, -90, 1.5, 1));
    // The lips at the brinks of the ledges, which keep what stands there from blowing off.
    dimmed(teeMaata(1, 2, 415, 425, 0, 0.4, 0));
    dimmed(teeMaata(1, 2, 705, 375, 0, 0.6, 1));
    dimmed(teeMaata(1, 2, 250, 275, 0, 0.4, 1));

    // The blocks, and the dynamite at their feet.
    for (const auto& [x, y] : {std::pair{395, 570}, {395, 470}, {690, 320}, {690, 95}, {1160, 330}}) {
        dimmed(teeKivipaasi(4, 1, x, y, -90, 0.8, 1, false), 170);
    }
    teeDynamiitti(428, 520, -90, 1);
    teeDynamiitti(728, 270, -90, 1);
    teeDynamiitti(728, 138, -90, 1);
    teeDynamiitti(1195, 290, -90, 1);
    teeSuupala(1, 425, 700, -90, 0.5);
    teeSuupala(2, 1205, 200, -90, 0.25);

    // The beam over the pit and its lamp.
    const Object beam = dimmed(teeKivipaasi(8, 1, 590, 740, 0, 0.4, 1, true));
    teeLyhty(3, 760, 688, -90, 1.2, 0.75);
    const Object flashlight = level.lyhty;
    teePiuha(1, 9, 590, 688, -90, 1.2, beam, flashlight);

    objectives(Objective::Deliver, [] {
        teePikkuNorsu(1, 400, 640, -90, 2);
        teePikkuNorsu(2, 700, 190, -90, 2);
        teePikkuNorsu(1, 1165, 570, -90, 2);
    });

    placeHeroes({235, 220}, {235, 130});
    teeMaali(140, 310);
    setTarget(3, "nnn");
}

} // namespace ronkoland::chapter07
