#include "chapters/chapter05/levels.hpp"

#include "chapters/set_pieces/spider_web.hpp"
#include "platform/display.hpp"

namespace ronkoland::chapter05 {

/// The witch doctor's monkey has run off into the web-strung trees across the ravine. Carry it back over the
/// crocodile's gully to the hut on stilts, ducking under the snakes that hang from the branches.
void level1() {
    setUp({.aika = 65, .aika2 = 65, .z = 0.4});
    teeReunat(false, false, false, true);

    teeTaustaPala(3, 120, 60, 0, 2.2, false);
    // The bluff that the hut stands on, the gully under the jungle's roof, and the far bank.
    teeMaata(3, 1, 30, 392, 0, 3.4, 1);
    teeMaata(1, 1, 20, 560, 90, 2.4, 0);
    teeMaata(3, 1, 120, 700, 0, 4, 1);
    teeMaata(1, 1, 640, 900, 0, 4.4, 0);
    teeMaata(3, 1, 1190, 680, 0, 3.4, 0);
    teeMaata(6, 1, 560, 0, 0, 4.2, 2);
    teeMaata(6, 1, 900, 10, 0, 4.2, 3);
    teeMaata(6, 1, 1250, 130, 0, 3, 3);
    teeKeihas(560, 730, -80, 1, true);
    teeKeihas(720, 740, -100, 1, true);
    teeKroko(640, 700, 0, 1.2, 1);
    teeKivi(1, 880, 700, 0, 0.5, false);
    teeKivi(2, 330, 560, 0, 0.5, false);
    teePuu(2, 1, 1230, 690, 0, 2.4, 1);

    withSpider(teeTaustaSeitti(1, 1115, 319, 0, 2.2), SpiderKind::Pouncing, {-80, 80}, 0, 1.5);
    withSpider(teeTaustaSeitti(1, 697, 296, 0, 3.2, true), SpiderKind::Pouncing, {100, 20}, 0, 1.6);
    withSpider(teeTaustaSeitti(1, 805, 293, 0, 3.2), SpiderKind::Still, {-100, 20}, 0, 1.2);
    teeKaarme(2, 7, 540, 190, 0, 1, false);
    teeKaarme(2, 7, 960, 200, 0, 1, false);
    teeKaarme(1, 8, 650, 200, 0, 1, false);

    objectives(Objective::Deliver, [] { teeApina(1, 1160, 580, 0, 1.2); });

    // The hut stands behind the goal, so that the goal turns in its doorway.
    constexpr Vec2 kGoal{40, 170};
    const Object hut = newObject(layers.taustaGroup, Image("kuvat/lekurinmokki.png"), kGoal, 2 * level.z);
    hut->myName = "ohjekyltti";
    placeHeroes({200, 330}, {250, 330});
    teeMaali(kGoal.x, kGoal.y);
    setTarget(1, "A>M");
}

} // namespace ronkoland::chapter05
