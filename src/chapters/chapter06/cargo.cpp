#include "chapters/chapter06/levels.hpp"

namespace ronkoland::chapter06 {

namespace {

/// A coconut that rises hard in the water and never sleeps, so that it keeps pressing up.
Object strongFloat(Vec2 at, double scale, double lift) {
    const Object coconut = teeKookos(at.x, at.y, 0, scale);
    coconut->gravi = lift;
    coconut->body().setSleepingAllowed(false);
    return coconut;
}

} // namespace

/// Seen upright: the gold lies in a locker on the sea floor among a dozen floats, and an unseen peg holds its lid
/// shut against them. The lever under the shelf on the near wall pulls the peg; then a tug on the lid's handle lets the
/// floats burst it open and shoot up out of the hold, and the gold is left on the locker's floor to be eaten, while two
/// piranhas cruise the hold above.
void level3() {
    level.taustakuva = "puu";
    setUp({.aika = 80, .aika2 = 70, .z = 0.6, .turned = true});
    teeReunat(true, false, true, false);
    seaWater({700, 400}, 7);

    teeTaustaPala(6, 330, 0, -90, 1.6, false);
    // The sea floor, the two shelves on the near wall and the posts of the two lockers.
    for (const double y : {670, 400, 130}) {
        brownSlab(9, 1255, y, 90, 1);
    }
    brownSlab(9, 640, 675, 90, 0.8);
    brownSlab(9, 420, 675, 90, 0.75);
    brownSlab(8, 1131, 388, 90, 0.605);
    brownSlab(8, 1140, 160, 90, 0.56);
    brownSlab(8, 1170, 615, 90, 0.4);

    // The cargo locker by the near wall, its lid resting on the crates, and a cannon left on the floor beside it.
    teeLuukku(2, 1095, 795, -90, 1, 1, false, false)->gravi = 0.1;
    teeLaatikko(1205, 740, -90, 1, true);
    teeLaatikko(1205, 670, -90, 1, true);
    teeLaatikko(1150, 705, -90, 1, false, true);

    teeTykki(1210, 500, -90, 1, 1);

    // The gold locker: its light lid, and the peg over the lid's end that the lever pulls.
    teeLuukku(1, 1000, 400, -80, 1.2, 1, false, false, 0, false, false, true)->gravi = 0.1;
    const Object peg = teePolkky(2, 1012, 178, 100, 0.2, true);
    peg->setAlpha(0);
    teeVipu(LeverAction::Remove, peg, 664, 580, 10, 1.2);
    constexpr double kRows[] = {1175, 1140, 1105};
    constexpr double kColumns[] = {365, 320, 275, 230};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int index = row * 4 + column;
            strongFloat({kRows[row], kColumns[column] - (row % 2) * 10}, 1.5 + 0.1 * ((index * 5) % 7),
                        index % 2 == 0 ? -2.2 : -2);
        }
    }
    coins({{{1212, 350}, 1.2}, {{1212, 285}, 1.4}, {{1212, 220}, 1.3}});

    teeKala(2, 500, 100, 180, 0.4);
    teeKala(2, 700, 180, 180, 0.4);

    placeHeroes({370, 700}, {370, 600});
    teeMaali(200, 670);
    bubbles();
    setTarget(3, "ggg");
}

/// Seen upright: two great wheels of saws and paddles are set in the hold's sides, high in one and low in the other,
/// and the way down winds between them. Two coins lie on ledges across from the upper wheel and one across from the
/// lower; keep clear of the teeth and of the paddles' sweep on the way from ledge to ledge and down to the goal, while
/// two piranhas roam the hold.
void level5() {
    level.taustakuva = "puu";
    setUp({.aika = 60, .aika2 = 60, .z = 0.6, .turned = true});
    teeReunat(true, false, true, false);
    seaWater({700, 400}, 7);

    teeTaustaPala(2, 0, 0, -90, 2, false);
    // The sea floor, the ledge that the heroes start on and the ledges that the gold lies on.
    for (const double y : {670, 400, 130}) {
        brownSlab(9, 1255, y, 90, 1);
    }
    brownSlab(9, 200, 120, 90, 0.72);
    brownSlab(9, 420, 90, 90, 0.54);
    brownSlab(9, 590, 90, 90, 0.54);
    brownSlab(9, 1000, 710, 90, 0.54);

    // Each wheel is a saw and a gear on one axle, turning together.
    for (const auto& [at, spin] : {std::pair{Vec2{380, 740}, 50.0}, std::pair{Vec2{960, 60}, -50.0}}) {
        teeSirkkeli(at.x, at.y, 3.1, spin / 2000);
        teeRatas(at.x, at.y, 0, 1.9, spin);
    }

    coins({{{394, 150}, 1.2}, {{564, 150}, 1.3}, {{974, 660}, 1.2}});
    teeKala(2, 700, 350, 90, 0.45);
    teeKala(2, 1200, 380, -90, 0.45);

    placeHeroes({160, 190}, {160, 100});
    teeMaali(1170, 550);
    bubbles();
    setTarget(3, "ggg");
}

/// The hold's two decks, with a log for a hatchway between them and a saw turning in the hatchway's middle. A coin lies
/// in a cubby on the upper deck behind a beam that its lever swings aside; the other lies down in the lower hold with
/// the goal, away from the piranha. The lever on the post across the deck turns the log end over end, slowly: go down
/// past the saw while the log stands on end, before it shuts again.
void level8() {
    level.taustakuva = "puu";
    setUp({.aika = 90, .aika2 = 70, .z = 0.6});
    teeReunat(true, false, false, true);
    seaWater({700, 400}, 7);

    teeTaustaPala(6, 0, 180, 0, 1.6, false);
    // The lower hold's rock floor, and the rock that has come in through the deckhead.
    for (const double x : {120, 420, 720, 1020, 1260}) {
        seaRock(x < 640 ? 1 : 2, x, 808, 0, 1.3, x < 640 ? 0 : 1);
    }
    seaRock(2, 1100, -5, 180, 1.2, 1);

    // The upper deck on either side of the hatchway, the bulwarks at its edges and the cubby's roof.
    brownSlab(9, 180, 440, 0, 1.4);
    brownSlab(9, 1110, 440, 0, 1.25);
    brownSlab(7, 455, 400, 180, 0.5);
    brownSlab(7, 825, 400, 0, 0.5);
    brownSlab(9, 100, 215, 0, 0.6);
    brownSlab(8, 1010, 290, 0, 0.4);

    // The cubby's gate, and the slow log with its saw across the hatchway.
    const Object gate = teePolkky(2, 215, 420, -80, 0.85, true);
    teeVipu(LeverAction::Turn, gate, 330, 405, 10, 1.5, 10, 0, 2000);
    const Object log = teePolkky(1, 640, 435, 10, 1.25, true);
    teeVipu(LeverAction::Turn, log, 987, 300, 190, 1.5, -170, 0, 15000);
    teeSirkkeli(640, 435, 1, 0.01);

    // The lower hold: the trapdoor down to the bilge, a crate and a barrel, and the floats caught under the deck.
    teeLuukku(1, 640, 762, 0, 0.8, 1, false, false);
    teeLaatikko(560, 745, 0, 1);
    teeTynnyri(1, 1200, 738, 0, 0.7);
    teeKookos(700, 480, 0, 2);
    teeKookos(1000, 485, 0, 2);

    coins({{{140, 395}, 1.3}, {{300, 730}, 1.4}});
    teeKala(2, 1100, 640, 180, 0.6);
    teeKala(1, 820, 600, 180, 0.6);
    teeKala(1, 420, 560, 0, 0.6);

    placeHeroes({120, 160}, {230, 160});
    teeMaali(110, 640);
    bubbles();
    setTarget(2, "gg");
}

} // namespace ronkoland::chapter06
