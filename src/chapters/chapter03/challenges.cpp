#include "chapters/chapter03/levels.hpp"

namespace ronkoland::chapter03 {

/// Two banks and an island, joined by two bridges. Each bank keeps three pandas, the biggest sits on the island
/// under the pavilion, and the goal hangs over its roof, between the snakes.
void level31() {
    level.taustakuva = "kiina1";
    setUp({.aika = 80, .aika2 = 80, .z = 0.4});

    teeMaata(1, 1, 120, 760, 0, 3.4, 0);
    teeMaata(1, 1, 1160, 760, 0, 3.4, 1);
    teeMaata(1, 1, 640, 770, 0, 2.2, 0);
    teeMaata(1, 1, 380, 880, 0, 2, 0);
    teeMaata(1, 1, 900, 880, 0, 2, 1);
    const Object rock = teeMaata(4, 2, 330, 30, 0, 3, 2);
    teeMaata(4, 2, 950, 30, 0, 3, 3);
    teeKiinaSilta(400, 690, 0, 0.75, 1);
    teeKiinaSilta(880, 690, 0, 0.75, 1);
    teePaviljonki(3, 640, 440, 0, 3.586, 1, 1);
    teeKiinaLyhty(250, 150, 0, 2, rock);
    teeKaarme(2, 8, 380, 290, 0, 1.5, false);
    teeKaarme(2, 8, 900, 290, 0, 1.6, false);
    teeKaarme(2, 5, 1010, 220, 0, 1.6, false);

    teePuu(1, 1, 40, 630, 0, 0.5, 1);
    teePuu(2, 1, 200, 612, 0, 0.4, 1);
    teePuu(1, 1, 1240, 630, 0, 0.5, -1);
    teePuu(2, 1, 1080, 612, 0, 0.4, -1);

    objectives(Objective::Deliver, [] {
        worth(3500, teePanda(609, 636, 0, 3.229));
        worth(3100, teePanda(135, 630, 0, 3));
        worth(2600, teePanda(1150, 630, 0, 2.5));
        worth(2500, teePanda(240, 650, 0, 2.3));
        worth(1700, teePanda(310, 660, 0, 2));
        worth(2100, teePanda(1040, 650, 0, 2.3));
        worth(1600, teePanda(970, 660, 0, 2));
    });

    placeHeroes({170, 520}, {1110, 520});
    teeMaali(640, 150);
    setTarget(7, "qCQ");
}

} // namespace ronkoland::chapter03
