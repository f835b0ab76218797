#include "chapters/episode101/levels.hpp"

// Turned levels: each is laid out as an upright page, where what stands at (across, down) on the page is at
// (down, 800 - across) in the level.

namespace ronkoland::episode101 {
namespace {

/// The shaft's rock is darker than the graveyard's.
Object shaded(Object piece) { return tinted({100, 100, 100}, piece); }

} // namespace

/// A rocky shaft, seen upright. Two zebras shelter on its floor in a vault under the lowest ledge, beside a stick of
/// dynamite, far below the heroes and the goal; four slow zombie monkeys sit on the spurs between. Take the chainsaw
/// from the middle ledge and cut them down as they come up at you, and keep the chain off the sticks of dynamite on
/// the ledge across the shaft.
void level6() {
    graveyard({.aika = 90, .aika2 = 75, .z = 0.5, .turned = true});

    // The floor, the walls of rock and the roof, and the spurs that stand out of the walls.
    shaded(teeMaata(1, 1, 1300, 400, -90, 4.2));
    shaded(teeMaata(1, 2, -10, 400, 90, 3.4));
    shaded(teeMaata(1, 2, 640, 905, 0, 5.5));
    shaded(teeMaata(1, 2, 640, -105, 180, 5.5));
    shaded(teeMaata(4, 2, 900, 720, -90, 1.6, 1));
    shaded(teeMaata(4, 2, 870, 70, -90, 1.2, 0));
    shaded(teeMaata(4, 2, 420, 70, -90, 1, 0));

    // The heroes' ledge under the roof, and the ledges down the shaft.
    slab(9, 300, 620, -90, 0.8);
    teeSuupala(1, 280, 540, -90, 0.5);
    slab(9, 600, 550, -90, 0.7);
    teeMoposaha(2, 575, 540, -90, 0.5);
    slab(9, 680, 200, -90, 0.8);
    teeDynamiitti(655, 145, -90, 1);
    teeDynamiitti(655, 100, -90, 1);
    teeSuupala(2, 660, 250, -90, 0.45);
    slab(8, 1030, 400, 0, 2.45);
    teeSuupala(4, 985, 480, -90, 0.6);

    // The zebras' vault under the lowest ledge, with the third stick between them.
    slab(5, 1185, 420, -90, 0.5);
    teeDynamiitti(1142, 420, -90, 1);
    teeLaatikko(1150, 680, -90, 1.4, true, true);
    teeLaatikko(1150, 110, -90, 1.5, true);
    teeSuupala(3, 1190, 500, -90, 0.45);

    objectives(Objective::Protect, [] {
        teeSeepra(1140, 560, -90, 0.6)->zombiSyotti = true;
        teeSeepra(1135, 240, -90, 0.7)->zombiSyotti = true;
    });
    zombies(Objective::Destroy, 40, [] {
        teeApina(1, 855, 715, -90, 1.5);
        teeApina(1, 845, 650, -90, 1.4);
        teeApina(1, 375, 75, -90, 1.3);
        teeApina(1, 825, 75, -90, 1.8);
    });

    placeHeroes({270, 680}, {270, 620});
    baitTheHeroes();
    teeMaali(200, 250);
    setTarget(4, "HHHH");
}

} // namespace ronkoland::episode101
