#include "chapters/episode101/levels.hpp"

#include "chapters/set_pieces/hanging_lantern.hpp"

namespace ronkoland::episode101 {

/// A crypt of stone slabs, with a saw turning in a pit in its floor. Three zombie calves roam the floor and two
/// more are penned in the upper right: the lever under the roof swings their gate down into a ramp.
void level3() {
    graveyard({.aika = 80, .aika2 = 60, .z = 0.5});

    tinted(kGrey, teeMaata(1, 1, 640, 860, 0, 3.2, 0));
    slab(8, 10, 420, 0, 2.9);
    slab(8, 1270, 420, 0, 2.9);
    slab(9, 290, 770, 0, 2);
    slab(9, 990, 770, 0, 2);
    slab(5, 574, 800, 0, 0.6);
    slab(5, 706, 800, 0, 0.6);
    slab(5, 640, 845, 0, 0.6);
    teeSirkkeli(640, 775, 1.3, -0.1);

    // The ledge where the heroes start, under the goal.
    slab(9, 230, 335, 0, 1.45);
    slab(8, 70, 550, 0, 1.35);
    slab(9, 230, 40, 0, 1.6);

    // The pen and its gate, and the lever that swings it.
    slab(9, 1085, 370, 0, 1.3);
    slab(9, 1030, 150, 0, 1.65);
    const Object gate = withType(BodyType::Kinematic, teePolkky(2, 900, 352, 240, 1.6, true));
    slab(8, 640, 90, 0, 0.6);
    teeVipu(LeverAction::Turn, gate, 640, 190, 90, 1, 130, 0, 2000);

    const Object top = slab(8, 560, 8, 90, 1.2);
    hangLantern({520, 20}, {.power = 0, .light = 0, .scale = 1, .links = 12}, top);
    teeHauta(3, 135, 715, -3, 0.7, 0.7, 1, false);
    teeLaatikko(440, 715, 0, 1.7, true, true);
    teeLaatikko(1170, 715, 0, 1.7, true, true);
    teeKirves(1225, 640, -15, 1.7, -1);

    zombies(Objective::Destroy, 50, [] {
        teePikkuNorsu(1, 300, 700, 0, 2.938, 1);
        building.zvauhti = 100;
        teePikkuNorsu(1, 850, 700, 0, 2.188, 1);
        teePikkuNorsu(1, 1040, 690, 0, 3, 1);
        teePikkuNorsu(1, 1000, 320, 0, 2.879, 1);
        teePikkuNorsu(1, 1160, 320, 0, 2.4, 1);
    });
    teeMoposaha(2, 400, 318, 0, 0.5);

    placeHeroes({130, 290}, {240, 290});
    baitTheHeroes();
    teeMaali(300, 170);
    setTarget(5, "5h");
}

} // namespace ronkoland::episode101
