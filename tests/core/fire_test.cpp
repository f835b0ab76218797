/*
 * Lights objects with sytytys or by contact and follows the fire over time: when it spreads, whom
 * it kills, when it goes out and what it leaves behind. Two probes serve most of the tests:
 * isAflame looks for a live emitter, and catchesFrom tries whether a fresh box catches. A box's
 * palava flag is true while it can still catch and turns false once it has.
 */
#include "core/effects.hpp"
#include "core/fire.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class Fire : public WorldTest {
protected:
    Fire() { begin({.weightless = true}); }

    static Object tinder(Vec2 centre) {
        const Object object = box(centre);
        object->palava = true;
        return object;
    }

    // The probe is a sensor, so it overlaps the burning object without pushing it, and it is
    // removed afterwards. Each call takes 50 ms of game time, which counts towards the timings in
    // a test.
    bool catchesFrom(Object burning) {
        const Object other = tinder(burning->position());
        other->body().setSensor(true);
        run(50);
        const bool caught = !other->palava;
        other.remove();
        return caught;
    }

    static bool isAflame(Object object) {
        const Emitter* emitter = particles().emitter(object->emitterinimi);
        return emitter != nullptr && emitter->emitting;
    }
};

TEST_F(Fire, SpreadsAfterASecondAndBurnsOutAfterEleven) {
    const Object log = tinder(kCentre);
    sytytys({}, log);
    run(800);
    EXPECT_FALSE(catchesFrom(log));
    run(300);
    EXPECT_TRUE(catchesFrom(log));
    // The two probes have added 100 ms, so the fire is 10.7 s old after this run and 11.2 s after
    // the next.
    run(9500);
    EXPECT_TRUE(isAflame(log));
    run(500);
    EXPECT_FALSE(isAflame(log));
    EXPECT_EQ(log->tint(), Color::grey(55));
    EXPECT_FALSE(catchesFrom(log));
}

TEST_F(Fire, RunsUpAStackAndCarriesThePlayersCredit) {
    // Starts again with gravity, which lets the boxes, set 41 units apart, settle on one another.
    begin({});
    floorAt(700);
    const std::array stack{tinder({640, 680}), tinder({640, 639}), tinder({640, 598})};
    stack[0]->kumpi = 2;
    sytytys({}, stack[0]);
    run(20000);
    EXPECT_FALSE(stack[2]->palava);
    EXPECT_EQ(stack[2]->kumpi, 2);
}

TEST_F(Fire, BurningAHeroEndsTheLevelInEveryMode) {
    for (const Mode mode : {Mode::OnePlayer, Mode::ForPoints, Mode::DeathMatch}) {
        begin({.mode = mode, .weightless = true});
        teeSoihtu(2, 640, 400, 0, 1);
        const Object hero = heroes({640, 335});
        run(100);
        EXPECT_TRUE(isAflame(hero));
        EXPECT_EQ(play.peliohi, PlayState::Lost);
        EXPECT_EQ(play.toinenkuoli, mode != Mode::OnePlayer);
    }
}

TEST_F(Fire, NeitherCatchesNorBurnsDownOnceTheLevelIsOver) {
    const Object log = tinder(kCentre);
    sytytys({}, log);
    // By now the fire is old enough to spread, so it is the win that stops it, not its youth.
    run(1500);
    play.peliohi = PlayState::Won;
    run(3000);
    EXPECT_FALSE(catchesFrom(log));
    EXPECT_EQ(log->paloaika, 235);
}

TEST_F(Fire, ADollLightsItsTargetUnlessThatBurnsAlready) {
    for (const bool burning : {false, true}) {
        begin({.weightless = true});
        // Target and doll lie 700 units apart, so the flames cannot pass by touch. Two emitters
        // are expected in both rounds: lighting a target that burns already would make a third.
        const Object target = tinder({200, 400});
        const Object doll = tinder({900, 400});
        doll->voodoonukke = true;
        doll->voodookohde = target;
        if (burning) {
            sytytys({}, target);
        }
        sytytys({}, doll);
        run(1100);
        EXPECT_TRUE(isAflame(target));
        EXPECT_EQ(particles().emitterCount(), 2);
    }
}

TEST_F(Fire, KillsASnakeAtOnceAndACrocodileWhenItBurnsOut) {
    const Object head = teeKaarme(1, 6, 200, 200, 0, 1);
    const Object segment = objectsOf(layers.maailmaoliot, "kaarmekroppa").front();
    // The crocodile stands far off so that neither fire reaches the other creature.
    const Object crocodile = teeKroko(3000, 400, 0, 1, 1);
    sytytys({}, segment);
    sytytys({}, crocodile);
    run(3500);
    EXPECT_TRUE(head->tuhottu);
    EXPECT_FALSE(head->kaarmeaisti);
    EXPECT_TRUE(isAflame(segment));
    run(1000);
    EXPECT_FALSE(isAflame(segment));
    EXPECT_TRUE(crocodile->krokoaisti);
    run(7000);
    EXPECT_FALSE(crocodile->krokoaisti);
}

TEST_F(Fire, IsOrangeEvenOnABrightSky) {
    level.sky->setTint(kWhite);
    teeTuli(tinder(kCentre), 0, 1, false);
    run(3000);
    shoot("fire");
    // Added light cannot raise a white pixel above 255, so red less blue would stay 0 there. A gap
    // above 30 shows that the flame also covers the sky.
    const Color flame = app->screen().screenshot().at(640, 370);
    EXPECT_GT(flame.r - flame.b, 30) << "light that is only added leaves white as it is";
}

TEST_F(Fire, DiesWithAnObjectThatIsRemovedAtAnyMoment) {
    // The moments are at once, before the fire can spread and after it can.
    for (const double removedAfter : {0, 500, 1500}) {
        const Object log = tinder(kCentre);
        sytytys({}, log);
        run(removedAfter);
        log.remove();
        run(5500);
        EXPECT_EQ(particles().particleCount(), 0);
    }
}

TEST_F(Fire, BloodComesOnceInFourSecondsAndLeavesALaterFireAlone) {
    const Object victim = tinder(kCentre);
    teeVerta(victim, kBleedTime);
    run(2000);
    teeVerta(victim, kBleedTime);
    EXPECT_EQ(count("veriemitteri"), 1);
    EXPECT_GT(count("Veripisara"), 5);
    // This is 4.1 s after the first call. Had the second call restarted the bleeding, it would
    // last until about 6 s.
    run(2100);
    EXPECT_EQ(count("veriemitteri") + count("Veripisara"), 0);

    teeVerta(victim, kBleedTime);
    EXPECT_EQ(count("veriemitteri"), 1);
    sytytys({}, victim);
    // The blood's end falls within this wait and must not put out the fire lit meanwhile.
    run(4100);
    EXPECT_TRUE(isAflame(victim));
}

} // namespace
} // namespace ronkoland
