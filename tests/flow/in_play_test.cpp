/*
 * Plays the fixture's small level, then checks countdowns, sweeping, creatures and weather by what
 * can be read, heard or measured. The level tests put their changes in `extras`, which runs at the
 * end of the level's definition, so it must be set before enter() or start() and can already reach
 * the heroes and the goal. The statue test builds a bare world by hand and calls the tick itself.
 */
#include <set>

#include "flow/level/statue_push.hpp"
#include "flow/level_fixture.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {
namespace {

using InPlay = LevelTest;

TEST_F(InPlay, ACountdownHoldsTheClockAndThenSetsOffTheDynamite) {
    Object stick;
    extras = [&] {
        teeAjastin(1, 4);
        stick = teeDynamiitti(1100, 100, 0, 1);
        stick->body().setType(BodyType::Static);
    };
    enter(1, 2);
    EXPECT_TRUE(reads("Time: 4 + 50"));
    pressPlay();
    run(3500);
    // The countdown ends at 4 s. At 3.5 s it reads 1 and the stick is whole; at 4.5 s the stick is
    // gone and the level's clock has run for half a second, so it still holds 50; at 5.5 s it has
    // dropped to 49.
    EXPECT_TRUE(stick && reads("1"));
    run(1000);
    EXPECT_FALSE(stick);
    EXPECT_EQ(heard("Pommi"), 1);
    EXPECT_EQ(level.aika, 50);
    run(1000);
    EXPECT_TRUE(reads("49"));
}

TEST_F(InPlay, TheZombieCountdownOpensThePenAndASecondOneShowsTheGoal) {
    extras = [] {
        teeAjastin(3, 2, 3);
        level.ajastinPoista1 = teePaketti(1, 900, 560, 0, 1);
        level.maali->setAlpha(0);
        level.maali->maalipaussi = true;
    };
    start(101, 14);
    // The countdowns last 2 s and 3 s, one after the other. At 4.5 s the second has half a second
    // left, and at 5.5 s it is over.
    run(4500);
    EXPECT_FALSE(level.ajastinPoista1);
    EXPECT_EQ(audio().lastStarted(2), "sounds/TaustaZombie.mp3");
    EXPECT_DOUBLE_EQ(audio().volume(2), 0.5);
    EXPECT_TRUE(reads("1") && level.maali->maalipaussi);
    run(1000);
    EXPECT_EQ(level.maali->alpha(), 1);
    flyIntoGoal();
}

TEST_F(InPlay, WhatFallsOutOfTheWorldIsSweptUnlessTheLevelForbidsIt) {
    for (const bool forbidden : {false, true}) {
        restart();
        Object target;
        extras = [&] {
            level.roskisesto = forbidden;
            level.tavoite = 1;
            building.maaliksi = Objective::Destroy;
            target = teePaketti(1, 1600, 0, 0, 1);
        };
        start(1, 2);
        EXPECT_EQ(level.maalilista, 1);
        run(5000);
        EXPECT_EQ(bool{target}, forbidden);
        EXPECT_EQ(level.maali->vaihe, forbidden ? GoalPhase::Closed : GoalPhase::Open);
        EXPECT_TRUE(!target || (target->tyyppi == Tyyppi::Ulkona && target->y() < 1225));
    }
}

TEST_F(InPlay, FourCreaturesGreetAndZombiesHopTowardsTheBait) {
    extras = [] {
        for (int count = 0; count < 5; ++count) {
            teeApina(1, 640 + 110 * count, 560, 0, 0.7);
        }
    };
    start(1, 2);
    sounds.clear();
    run(1500);
    EXPECT_EQ(heard("monkey"), 4);

    restart();
    Object zombie;
    extras = [&] {
        level.onZombeja = building.onZombi = true;
        building.zvauhti = 3;
        level.syotti1 = level.norsu;
        zombie = teeApina(1, 950, 560, 0, 1);
    };
    start(101, 2);
    run(2000);
    // The zombie first gets two seconds to land, so that the 60 to the left, towards the hero at
    // 400, are counted from where it settled.
    const double settledAt = zombie->x();
    EXPECT_TRUE(app->runUntil([&] { return zombie->x() < settledAt - 60; }, 40'000));
}

TEST_F(InPlay, WindWandersWithinItsBoundsAndLightningWaitsForPlay) {
    extras = [] {
        level.aika = 999;
        level.tuuleeko = level.teeSalamoita = true;
        level.tuuleex = 1;
        level.tuuleexMin = -2;
        level.tuuleexMax = 3;
        level.norsu->body().setType(BodyType::Static);
    };
    start(7, 4);
    std::set<double> winds;
    for (int second = 0; second < 300; ++second) {
        run(1000);
        winds.insert(physics().gravity().x);
    }
    // Equal sets ask for two things: no sample lies outside -2 to 3, and all six whole values turn
    // up within the 300 samples.
    EXPECT_EQ(winds, (std::set<double>{-2, -1, 0, 1, 2, 3}));
    EXPECT_NEAR(heard("Ukkonen"), 300 / 9, 15);

    openPauseMenu();
    sounds.clear();
    run(60'000);
    EXPECT_EQ(heard("Ukkonen"), 0);
    EXPECT_EQ(layers.pimeyslayer->alpha(), 1);
    EXPECT_EQ(layers.taustaGroup->childCount(), 0);
}

using Statue = WorldTest;

TEST_F(Statue, APulsePushesABodyOfManyShapesOnce) {
    begin({.weightless = true});
    const Object statue = box({400, 400});
    statue->skaala = 0.4;
    level.bnorsu = {Object(), statue};
    const Object barrel = teeTynnyri(1, 600, 400, 0, 1);
    const Object farOff = teePaketti(1, 1000, 400, 0, 1);
    ASSERT_GT(barrel->body().fixtures().size(), 1U);

    statuePushTick();
    run(100);
    // Velocity / 30 * mass is the impulse received, here (26, -52). A pulse given again for each
    // of the barrel's shapes would come out as a multiple of it.
    EXPECT_TRUE(isNear(barrel->body().velocity() / 30 * barrel->body().mass(), Vec2{200, -400} * 0.13, 0.1));
    EXPECT_EQ(farOff->body().velocity(), Vec2());
    EXPECT_EQ(count("ulkona"), 0);
}

} // namespace
} // namespace ronkoland
