#include "chapters/chapter07/levels.hpp"

namespace ronkoland::chapter07 {

/// Fishing by night in a pond under the cliffs. A ridge of rock splits the pool: the fish swim on the near side, over
/// a crocodile that hangs still in the deep by the bank, and the piranhas fill the narrow side. Lift each fish out
/// clear of the crocodile's jaws, and carry it over the ridge into the goal that hangs high above the piranhas.
void level11() {
    setUp({.aika = 90, .aika2 = 70, .z = 0.5});
    wind(-3, 0, 0);
    teeReunat(true, false, false, false);

    teeVesi(2, 1, 640, 610, 0, 2.6);
    dimmed(teeMaata(1, 1, 640, 905, 0, 6, 0));
    dimmed(teeMaata(1, 1, 90, 650, 90, 3, 0));
    dimmed(teeMaata(1, 2, 1200, 700, -90, 3.6, 0));
    dimmed(teeMaata(1, 2, 830, 600, 90, 1.6, 0));
    teeLyhty(-1, 190, 420, 0, 1, 0, 1);
    teeLyhty(-1, 1090, 440, 0, 1, 0, -1);

    teeKroko(350, 630, 0, 2, 1, 0);
    objectives(Objective::Deliver, [] {
        teeKala(1, 290, 545, 0, 0.9);
        teeKala(1, 500, 560, 180, 0.8);
        teeKala(1, 690, 560, 0, 0.9);
        teeKala(1, 600, 700, 180, 0.8);
    });
    for (const auto& [x, y, rotation] : {std::tuple{900, 560, 0}, {990, 630, 180}, {920, 710, 0}, {1000, 540, 180}}) {
        teeKala(2, x, y, rotation, 0.6);
    }

    placeHeroes({90, 250}, {180, 250});
    teeMaali(960, 300);
    teePimeys(7, 0, 0, 0.65, 0.1, 7, 7);
    setTarget(4, "4f");
}

} // namespace ronkoland::chapter07
