/*
 * Puts boxes into pools made by teeVesi, lets the simulated world run and checks where they end up
 * and how fast they still move. Settings on the level, the building or the physics come before the
 * run they are meant for.
 */
#include "core/blast.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using Water = WorldTest;

TEST_F(Water, LightThingsFloatAndOthersSink) {
    for (const bool turned : {false, true}) {
        begin({.z = 0.5, .turned = turned});
        teeVesi(1, 1, 640, 400, level.okulma, 4);
        const auto at = [&](Vec2 offset) { return kCentre + offset.rotated(level.okulma); };
        // Undoing the level's turn leaves y along the pool's own depth, so the same limits serve
        // the straight and the turned pass.
        const auto depthOf = [&](Object thing) {
            return (thing->position() - kCentre).rotated(-level.okulma).y + 297.5;
        };
        const Object cork = box(at({-100, 0}));
        cork->gravi = -1;
        const Object stone = box(at({100, -330}));
        run(1500);
        EXPECT_TRUE(stone->vedessa);
        EXPECT_FALSE(cork->vedessa);
        run(8000);
        EXPECT_NEAR(depthOf(cork), -20, 5);
        EXPECT_GT(depthOf(stone), 1000);
        EXPECT_FALSE(stone->vedessa);
    }
}

TEST_F(Water, BrakesOnTheWayInAndOutWithOneSplash) {
    begin({.weightless = true});
    teeVesi(4, 1, 640, 400, 0, 1);
    const std::array things{box({500, 370}, 10), box({450, 430}, 10)};
    for (const Object thing : things) {
        thing->body().setVelocity({400, 0});
        thing->body().setSpin(100);
    }
    run(1500);
    for (const Object thing : things) {
        // Two crossings explain the numbers: speed halves at each (400, 200, 100) and spin keeps
        // four fifths (100, 80, 64).
        EXPECT_TRUE(isNear(thing->body().velocity(), {100, 0}));
        EXPECT_NEAR(thing->body().spin(), 64, 0.01);
    }
    EXPECT_EQ(heard("Splash"), 1);
}

TEST_F(Water, IceCarriesALoadUntilABlastBreaksIt) {
    building.jaaEiHajoa = true;
    teeVesi(1, 1, 3000, 500, 0, 1);
    const Object lasting = teeVesi(1, 2, 300, 500, 0, 1)->state<Pool>().jaa;
    const Object brittle = teeVesi(1, 2, 700, 500, 0, 1)->state<Pool>().jaa;
    const Object load = box({700, 300});
    run(2000);
    EXPECT_NEAR(load->y(), 315, 1.5);

    // x 500 is midway between the pools at 300 and 700, so distance alone can't decide which ice
    // breaks.
    dynamiittiPum2({500, 300}, 1);
    run(100);
    EXPECT_TRUE(lasting);
    EXPECT_FALSE(brittle);
    EXPECT_EQ(count("pala"), 4);
}

TEST_F(Water, EveryPoolFromASwingingOneOnHangsFromAnAnchorOfItsOwn) {
    const Object still = teeVesi(1, 1, 200, 400, 0, 1);
    // The second of these gets the same leading arguments as the still pool; it swings because it
    // is made after the first.
    const std::array swinging{teeVesi(5, 1, 700, 400, 0, 1), teeVesi(1, 1, 1400, 400, 0, 1)};
    EXPECT_EQ(count("ankkuri"), 2);
    physics().setGravity({4, 9.8});
    run(2000);
    EXPECT_EQ(still->rotation(), 0);
    for (const Object pool : swinging) {
        EXPECT_LT(pool->rotation(), -5);
    }
    EXPECT_NEAR(distance(swinging[0]->position(), {700, 250}), 150, 1);
}

} // namespace
} // namespace ronkoland
