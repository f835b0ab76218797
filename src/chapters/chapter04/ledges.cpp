#include "chapters/chapter04/levels.hpp"

#include "chapters/set_pieces/pots.hpp"

namespace ronkoland::chapter04 {

/// Two stone shelves over a chasm, a calf at the back of each. Nothing here can hurt a ninja but the fall: pluck
/// each off the brink and let it drop.
void level1() {
    setUp({.aika = 30, .aika2 = 30, .z = 1});

    teeKivipaasi(8, 1, 420, 960, 0, 1, 1, true);
    teeKivipaasi(8, 1, 860, 960, 0, 1, 1, true);
    teeKivipaasi(9, 1, 200, 640, 0, 1.2, 1, true);
    teeKivipaasi(9, 1, 1080, 640, 0, 1.2, 1, true);
    teeKivipaasi(1, 1, 445, 566, 0, 0.5, 1, true);
    teeKivipaasi(5, 1, 40, 565, 0, 1, 1, true);
    teeKivipaasi(8, 1, 990, 523, 0, 0.31, 1, true);
    teeKivipaasi(8, 1, 1170, 523, 0, 0.31, 1, true);
    teeKivipaasi(7, 1, 1260, 560, 0, 0.6, -1, true);
    teePaviljonki(1, 1080, 430, 0, 0.755, 2);
    smokingPot({300, 540}, 1, 2);

    objectives(Objective::Destroy, [] {
        teeApina(2, 505, 570, 0, 1);
        teeApina(2, 800, 570, 0, 1);
    });
    objectives(Objective::Protect, [] {
        teePikkuNorsu(1, 150, 560, 0, 1.3354);
        teePikkuNorsu(1, 1080, 560, 0, 1.4828);
    });

    placeHeroes({250, 250}, {120, 250});
    teeMaali(640, 170);
    setTarget(2, "aa");
}

/// The temple hall has a saw sunk in its floor. Ninjas wait on the ledges and the flagstones; carry each into the
/// teeth before it slips out of the trunk.
void level2() {
    level.taustakuva = "temppeli";
    setUp({.aika = 50, .aika2 = 40, .z = 0.7});

    teeTaustaPala(1, 0, 60, 0, 2.4, false);
    teeKivipaasi(9, 1, 210, 775, 0, 1, 1, true);
    teeKivipaasi(9, 1, 1070, 775, 0, 1, 1, true);
    teeKivipaasi(5, 1, 500, 725, 0, 0.5, 1, true);
    teeKivipaasi(9, 1, 640, 390, 0, 0.8, 1, true);
    teeKivipaasi(8, 1, 20, 420, 0, 0.9, 1, true);
    teeKivipaasi(8, 1, 1250, 420, 0, 0.9, 1, true);
    teeKivipaasi(9, 1, 170, 480, 0, 0.45, 1, true);
    teeKivipaasi(9, 1, 1110, 480, 0, 0.45, 1, true);
    teeKivipaasi(4, 1, 90, 420, 0, 0.4, 1, true);
    teeKivipaasi(4, 1, 1190, 420, 0, 0.4, 1, true);
    const Object beam = teeKivipaasi(9, 1, 640, 60, 0, 1.3, 1, true);
    teeKiinaLyhty(420, 160, 0, 1.3, beam);
    teeKiinaLyhty(860, 160, 0, 1.3, beam);
    teeKongi(1000, 75, 0, 1);
    teeSoihtu(2, 50, 330, 0, 1);
    teeSirkkeli(640, 775, 1.6, -1);

    objectives(Objective::Destroy, [] {
        teeApina(2, 190, 440, 0, 1.3);
        teeApina(2, 1090, 440, 0, 1.5);
        teeApina(2, 230, 730, 0, 1.8);
        teeApina(2, 1070, 730, 0, 2);
    });

    placeHeroes({590, 330}, {700, 330});
    teeMaali(640, 230, 1.2);
    setTarget(4, "aaaa");
}

/// Three stone stacks rise out of the void, a ninja crouched on each. Tug them off their perches, or tip a loose
/// block onto them; the bananas on the caps are bait.
void level3() {
    setUp({.aika = 50, .aika2 = 40, .z = 1});

    teeKivipaasi(9, 1, 130, 560, 0, 0.7, 1, true);
    teeKivipaasi(8, 1, 90, 880, 0, 1, 1, true);
    teeKivipaasi(8, 1, 470, 880, 0, 1, 1, true);
    teeKivipaasi(8, 1, 760, 800, 0, 1, 1, true);
    teeKivipaasi(8, 1, 1030, 900, 0, 1, 1, true);
    teeKivipaasi(5, 1, 470, 560, 0, 1.1, 1, true);
    teeKivipaasi(5, 1, 760, 480, 0, 1.1, 1, true);
    teeKivipaasi(5, 1, 1030, 580, 0, 1.1, 1, true);
    teeKivipaasi(9, 1, 1270, 770, 0, 0.6, 1, true);
    teeKivipaasi(3, 1, 1200, 715, 0, 0.5, -1, true);
    const Object beam = teeKivipaasi(9, 1, 640, 10, 0, 1.2, 1, true);
    teeKiinaLyhty(640, 120, 0, 1, beam);
    teeKongi(340, 30, 0, 0.7);
    teeKongi(940, 30, 0, 0.7);
    teePaviljonki(3, 1200, 340, 0, 2.25, 2, -1);
    teeKivipaasi(2, 1, 290, 480, 0, 0.553);
    teeKivipaasi(2, 1, 225, 500, 0, 0.418);
    teeSuupala(1, 505, 495, 0, 0.3);
    teeSuupala(1, 795, 415, 0, 0.3);
    teeSuupala(1, 1068, 520, 0, 0.3);

    objectives(Objective::Destroy, [] {
        teeApina(2, 455, 490, 0, 1.1);
        teeApina(2, 745, 405, 0, 1.4);
        teeApina(2, 1005, 505, 0, 1.2);
    });

    if (game.tuplapeli) {
        teeKivipaasi(8, 1, -135, 379, 90, 1.05, 1, true);
    }
    placeHeroes({100, 500}, {70, 320});
    teeMaali(880, 300);
    setTarget(3, "aaa");
}

} // namespace ronkoland::chapter04
