#include "chapters/chapter05/levels.hpp"

#include "chapters/set_pieces/hidden_anchor.hpp"
#include "chapters/set_pieces/pots.hpp"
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

namespace {

/// The witch doctor himself, who stands in the way like a wall and can't be carried off.
void witchDoctor(Vec2 position) {
    const double scale = 0.8 * level.z;
    const Object figure = newObject(layers.maailmaoliot, Image("kuvat/apinanen-poppamies.png"), position, scale);
    Polygon outline{{-10, -70}, {50, -70}, {80, 0}, {50, 80}, {-40, 80}};
    for (Vec2& point : outline) {
        point = point * level.z;
    }
    figure->addBody(BodyType::Static, {outline, {10, 0.5, 0.2}});
    figure->myName = "lipunmyyja";
    figure->tyyppi = Tyyppi::Polkky;
    figure->maali = Objective::None;
}

} // namespace

/// In the temple cellar the witch doctor's monkey is shut in a cell, its door held up by something that nobody
/// can see. The lever on the cellar floor, under a snake, takes it away and the door falls open; then carry the
/// monkey up between the saw at the terrace's end and the skull on its chain, to the goal beside its master.
void level2() {
    level.taustakuva = "temppeli";
    setUp({.aika = 90, .aika2 = 75, .z = 0.7});
    teeReunat(true, false, false, false);

    teeTaustaPala(2, -60, 40, 0, 2.2, false);
    teeMaata(1, 2, 420, 910, 0, 3.2, 0);
    teeMaata(1, 2, 1060, 920, 0, 3, 1);
    // The terrace where the witch doctor keeps his pot, on its two pillars.
    teeKivipaasi(9, 1, 545, 440, 0, 1.15, 1, true);
    teeKivipaasi(8, 1, 345, 625, 0, 0.75, 1, true);
    teeKivipaasi(8, 1, 610, 625, 0, 0.75, 1, true);
    teeSirkkeli(772, 428, 0.8, 100.0 / 2000);
    // Two old trapdoors in the cellar floor, one of them locked.
    teeLuukku(2, 430, 772, 0, 0.6, 1, false, true, 0, true, false, false, 150, -10);
    teeLuukku(2, 650, 770, 0, 0.6, -1, false, false);
    // A snake under the terrace's end, and the cell with another in its far corner.
    teeKaarme(1, 6, 645, 575, 0, 1, false);
    teeKivipaasi(9, 1, 1212, 560, 0, 1.1, 1, true);
    teeKivipaasi(8, 1, 1270, 680, 0, 0.6, 1, true);
    teeKaarme(1, 5, 1255, 648, 0, 1, false);

    // The door, held up from outside by the hidden stone at its top. It must not doze off against the stone, or it
    // would stay up once the stone is gone.
    constexpr Vec2 kHinge{1035, 752};
    teeLuukku(2, kHinge.x, kHinge.y, -110, 1, 1, false, false)->body().setSleepingAllowed(false);
    const Object stone = hiddenAnchor(kHinge + Vec2{-89, -169}, 1);
    teeVipu(LeverAction::Remove, stone, 770, 762, 0, 1);

    const Object skull = teePaakallo(1000, 326, 0, 1.4);
    teePiuha(1, 10, 1000, 0, 0, 1.5, teeAnkkuri(), skull);
    skull->toFront();
    teeLaatikko(1200, 515, 0, 1);
    teePuu(1, 1, 30, 780, 0, 1.2, 1);

    objectives(Objective::Deliver, [] { teeApina(1, 1120, 740, 0, 1); });

    placeHeroes({190, 715}, {270, 715});
    teeMaali(590, 334);
    firePot({360, 375}, 20);
    witchDoctor({460, 348});
    setTarget(1, "A>M");
}

} // namespace ronkoland::chapter05
