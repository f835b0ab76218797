#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// A hillside of pools in the gale, seen upright. Two crocodiles bask on the banks with their snouts to the cliff,
/// and a flashlight swings from the tree on the ledge. Come at each from behind and lift it by the tail, so that it
/// hangs head down, clear of the trunk, all the way up to the goal on the hilltop.
void level14() {
    level.taustakuva = "tahdet2";
    setUp({.aika = 90, .aika2 = 70, .z = 0.7, .turned = true});
    playTrack("TaustaTuuli.mp3");
    wind(3, -6, 6);

    // The foot of the hill: a bank, and the wide pool beside it.
    teeVesi(2, 1, 1230, 230, -90, 0.9);
    dimmed(teeMaata(1, 1, 1400, 300, -90, 3, 0));
    dimmed(teeMaata(1, 1, 1265, 620, -90, 1.5, 0));
    dimmed(teeMaata(1, 1, 1160, 20, 0, 1.5, 1));
    dimmed(teeMaata(1, 2, 1100, 830, 0, 1.6, 0));
    // The ledge on the left, with its pool.
    teeVesi(1, 1, 815, 470, -90, 0.8);
    dimmed(teeMaata(1, 2, 905, 600, -90, 1.6, 0));
    dimmed(teeMaata(1, 2, 700, 820, 0, 1.2, 0));
    dimmed(teeMaata(3, 2, 810, 362, 0, 0.7, 0));
    // The ledge on the right, with its pool, and the tree at its brink.
    teeVesi(1, 1, 545, 85, -90, 0.6);
    dimmed(teeMaata(1, 2, 620, 110, -90, 1.5, 1));
    dimmed(teeMaata(3, 2, 545, 168, 0, 0.5, 1));
    const Object tree = dimmed(teePuu(1, 1, 452, 260, -90, 1, -1));
    teeLyhty(3, 660, 300, -90, 1, 0.65);
    const Object flashlight = level.lyhty;
    teePiuha(1, 15, 440, 300, -90, 0.7, tree, flashlight);
    flashlight->toFront();
    // The top of the hill, with a lip at its brink that the gale can't blow a hero over.
    dimmed(teeMaata(1, 2, 300, 640, -90, 1.8, 0));
    dimmed(teeMaata(1, 2, 185, 790, 0, 0.35, 0));
    teeSuupala(1, 840, 595, -90, 0.6);
    teeSuupala(1, 1170, 500, -90, 0.6);

    objectives(Objective::Deliver, [] {
        teeKroko(1150, 650, -90, 1, 1);
        teeKroko(795, 690, -90, 0.8, 1);
    });

    placeHeroes({190, 610}, {190, 520});
    teeMaali(170, 690);
    setTarget(2, "kk");
}

} // namespace ronkoland::chapter07
