/*
 * Checks how a hero's trunk tip takes hold of things, eats them and lets them go again. The
 * constructor begins a weightless one-player world, and a test that needs another mode calls start
 * again to rebuild it. Things are placed against the tip, time is run forward, and the outcome is
 * read from the shared level and play state.
 */
#include "core/trunk.hpp"

#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kFinger{200, 700};

class TrunkTest : public WorldTest {
protected:
    TrunkTest() { start(); }

    void start(Mode mode = Mode::OnePlayer) {
        begin({.mode = mode, .weightless = true});
        heroes({300, 300}, {900, 300});
    }

    static Object tip(int player = 1) { return level.hero(player)->karsapaa; }

    /// Something small that touches the tip of the trunk, and nothing else.
    static Object atTip(Tyyppi tyyppi, int player = 1) {
        const Object thing = box(tip(player)->position() + Vec2{12, 0}, 10);
        thing->tyyppi = tyyppi;
        return thing;
    }

    Object grab() {
        const Object item = atTip(Tyyppi::Esine);
        run(100);
        return item;
    }
};

TEST_F(TrunkTest, GrabsOnlyPiecesItemsAndCreatures) {
    for (const Tyyppi tyyppi :
         {Tyyppi::Pala, Tyyppi::Lihapala, Tyyppi::Esine, Tyyppi::Elain, Tyyppi::Kivi, Tyyppi::None}) {
        start();
        const Object thing = atTip(tyyppi);
        // Starting out Static makes the grab visible: only an Esine may be Dynamic afterwards,
        // while the other kinds that are held must not be.
        thing->body().setType(BodyType::Static);
        run(100);
        const bool grabbed = tyyppi != Tyyppi::Kivi && tyyppi != Tyyppi::None;
        EXPECT_EQ(heldObject(1), grabbed ? thing : Object());
        EXPECT_EQ(thing->kumpi == 1, grabbed);
        EXPECT_EQ(thing->body().type() == BodyType::Dynamic, tyyppi == Tyyppi::Esine);
    }
}

TEST_F(TrunkTest, EatsOneThingAtATime) {
    // The list builds both coins before the loop body runs, so they touch the tip together. One is
    // eaten for 300 points and the other is left.
    for (const Object coin : {atTip(Tyyppi::Suupala), atTip(Tyyppi::Suupala)}) {
        coin->body().setSensor(true);
        coin->myName = "kultaraha";
        coin->bonus = true;
        coin->bonuksia = 300;
    }
    run(100);
    EXPECT_EQ(count("kultaraha"), 1);
    EXPECT_EQ(play.points, 300);
    EXPECT_EQ(heard("raha"), 1);
}

TEST_F(TrunkTest, AFruitThatIsToBeEatenOpensTheGoalAndScoresTwice) {
    teeMaali(1000, 600);
    level.tavoite = 1;
    const Object fruit = atTip(Tyyppi::Suupala);
    fruit->maali = Objective::Destroy;
    fruit->bonus = true;
    fruit->bonuksia = 300;
    run(100);
    EXPECT_EQ(play.points, 600);
    EXPECT_EQ(level.maali->vaihe, GoalPhase::Open);
    EXPECT_EQ(heard("mums"), 1);
}

TEST_F(TrunkTest, OnlyAShortTapOfTheBodyFingerAloneLetsGo) {
    const Object item = grab();
    // A travel of exactly 20 along either axis is already too far to count as a tap.
    for (const Vec2 travel : {Vec2{20, 0}, Vec2{0, -20}}) {
        app->press(kFinger);
        app->lift(kFinger + travel);
    }
    app->press(kFinger);
    app->press(kCentre, 2);
    app->lift(kFinger);
    app->lift(kCentre, 2);
    EXPECT_EQ(heldObject(1), item);

    app->press(kFinger);
    // The limit holds for each axis by itself: 19 on both still lets go, although the finger has
    // moved about 27 in a straight line.
    app->lift(kFinger + Vec2{19, -19});
    EXPECT_FALSE(heldObject(1));
}

TEST_F(TrunkTest, GrabsAgainOnlyTwoSecondsAfterLettingGo) {
    grab().remove();
    app->tap(kFinger);
    // With the 100 that grab runs, this comes to 1900, just short of the two seconds.
    run(1800);
    const Object early = grab();
    EXPECT_FALSE(heldObject(1));
    early.remove();
    // The wait now runs out at a moment when play is not Playing, and the trunk must still be free
    // afterwards.
    play.peliohi = PlayState::Resuming;
    run(200);
    play.peliohi = PlayState::Playing;
    const Object late = grab();
    EXPECT_EQ(heldObject(1), late) << "also when the time ran out as the pause menu was closing";
}

TEST_F(TrunkTest, ATargetThatGoesBeforeTheGrabLeavesTheTrunkFree) {
    const Object item = atTip(Tyyppi::Esine);
    // A grab has a Pending stage between the touch and the hold. Removing the item right there
    // must not leave the trunk stuck in it.
    ASSERT_TRUE(app->runUntil([] { return tip()->kines == Grip::Pending; }, 100));
    item.remove();
    run(50);
    const Object next = grab();
    EXPECT_EQ(heldObject(1), next);
}

TEST_F(TrunkTest, APartCreditsItsOwnerComesLooseAndIsDroppedInTime) {
    start(Mode::Cooperation);
    const Object part = atTip(Tyyppi::Elain, 2);
    part->orja = true;
    part->isanta = box({1100, 300});
    part->jointti = weld(part->isanta, part, part->position());
    part->irrota = true;
    part->putoaa = true;
    part->putoaaAika = 2500;
    // The part is still held at 2500 and has to be dropped by 2600.
    run(2500);
    EXPECT_EQ(heldObject(2), part);
    EXPECT_EQ(part->isanta->kumpi, 2);
    EXPECT_FALSE(part->jointti);
    run(100);
    EXPECT_FALSE(heldObject(2));
}

TEST_F(TrunkTest, OnlyOneOfTwoHeroesGrabsInTheSameMoment) {
    start(Mode::Cooperation);
    atTip(Tyyppi::Esine, 1);
    atTip(Tyyppi::Esine, 2);
    run(100);
    // Unequal truth values mean that exactly one hero holds something; which one is left open.
    EXPECT_NE(bool{heldObject(1)}, bool{heldObject(2)});
}

} // namespace
} // namespace ronkoland
