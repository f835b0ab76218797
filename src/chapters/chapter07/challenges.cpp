#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// For points in the rain: a village of straw huts at night, each side the mirror of the other, with monkeys on the
/// roofs and in the huts, the biggest on the tall hut in the middle. The goal hangs under the lantern, beside a snake;
/// spears stand by the huts.
void level31() {
    setUp({.aika = 60, .aika2 = 50, .z = 0.6});
    playTrack("TaustaSade.mp3");
    level.tuuleeko = true;
    level.teeSalamoita = true;
    rain(1.4);

    dimmed(teeMaata(1, 1, 340, 780, 0, 3, 0));
    dimmed(teeMaata(1, 1, 940, 780, 0, 3, 1));
    teeOlkiMaja(3, 640, 440, 0, 1);
    teeOlkiMaja(2, 470, 520, 0, 1);
    teeOlkiMaja(2, 810, 520, 0, 1);
    teeOlkiMaja(1, 290, 587, 0, 1);
    teeOlkiMaja(1, 990, 587, 0, 1);
    for (const double x : {205, 385, 1075, 895}) {
        teeKeihas(x, 610, -90, 0.35, true);
    }
    for (const auto& [x, y] : {std::pair{25, 660}, {145, 635}, {1255, 660}, {1135, 635}}) {
        dimmed(teeBambu(2, x, y, 0, 1, true));
    }

    teeAnkkuri();
    teeLyhty(2, 680, 200, 0, 0.9, 0.6);
    teePiuha(1, 14, 680, 0, 0, 0.8, level.ankkuri, level.lyhty);
    teeAnkkuri();
    teeKaarme(1, 10, 600, 150, 0, 1, false);

    objectives(Objective::Deliver, [] {
        worth(2000, teeApina(1, 640, 395, 0, 1.8));
        worth(1300, teeApina(1, 470, 480, 0, 1.1));
        worth(1000, teeApina(1, 470, 630, 0, 0.9));
        worth(700, teeApina(1, 290, 630, 0, 0.8));
        worth(1300, teeApina(1, 810, 480, 0, 0.9));
        worth(1000, teeApina(1, 810, 630, 0, 0.9));
        worth(700, teeApina(1, 990, 630, 0, 0.8));
    });

    placeHeroes({80, 600}, {1200, 600});
    teeMaali(640, 320);
    setTarget(7, "qAQ");
}

} // namespace ronkoland::chapter07
