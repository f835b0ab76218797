/*
 * Watches torches, lanterns and flashlights shine, ignite things and go out in a running world. A
 * lamp's light is an object of its own, reached through valomaski, and the darkness left after it
 * lands in pimeyslayer, so lamp, mask and layer are checked separately.
 */
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using Lights = WorldTest;

TEST_F(Lights, EveryTorchLightsWhatTouchesItsFlameAndNeverBurnsOut) {
    for (const int kind : {1, 2, 3}) {
        begin({.weightless = true});
        const Object flame = teeSoihtu(kind, 640, 400, 0, 1)->state<Torch>().liekki;
        run(15000);
        // With a side of 10, the nearest edges of the two boxes lie 30 and 65 units left of the
        // flame's centre, so its reach must end between them. They arrive only after 15 seconds,
        // so a flame that had gone out by then would fail.
        const Object near = box(flame->position() + Vec2{-35, -20}, 10);
        const Object far = box(flame->position() + Vec2{-70, -20}, 10);
        near->palava = far->palava = true;
        run(100);
        EXPECT_EQ(near->paloaika, 255) << kind;
        EXPECT_TRUE(far->palava) << kind;
    }
}

TEST_F(Lights, ALanternsLightStaysUprightAndAFlashlightsTurns) {
    for (const int power : {2, 3}) {
        begin({.z = 0.6, .weightless = true});
        teeLyhty(power, 640, 400, 30, 1, 0.7);
        const Object lamp = level.lyhty;
        lamp->body().setVelocity({100, 0});
        lamp->body().setSpin(600);
        run(1000);
        const Object mask = lamp->valomaski;
        // Proves that the lamp, built at 30 degrees, has turned; without that, a mask that ignored
        // the turn would go unnoticed.
        EXPECT_GT(lamp->rotation(), 35);
        EXPECT_NEAR(mask->rotation(), power == 3 ? lamp->rotation() : 0, 0.5);
        EXPECT_TRUE(
            isNear(mask->position(), lamp->position() + Vec2{power == 3 ? -100 : 0, 0}.rotated(lamp->rotation()), 1));
        EXPECT_NEAR(mask->scale().x, 7.4648, 1e-4);
    }
}

TEST_F(Lights, WaterPutsALanternOutAndLeavesItsOwnDarkness) {
    teeVesi(1, 1, 640, 600, 0, 1);
    building.maaliksi = Objective::Protect;
    teeLyhty(2, 640, 400, 0, 1, 0.8);
    const Object lantern = level.lyhty;
    teeLyhty(0, 100, 400, 0, 1);
    ASSERT_TRUE(app->runUntil([] { return !level.lyhtypalaa; }, 2000));
    run(450);
    // The darkness isn't there 450 ms after the light goes out but is there at 1150 ms, with the
    // alpha of 0.8 that the lantern was built with.
    EXPECT_EQ(count("pimeys"), 0);
    run(700);
    ASSERT_EQ(count("pimeys"), 1);
    EXPECT_EQ(objectsOf(layers.pimeyslayer, "pimeys")[0]->alpha(), 0.8);
    EXPECT_FALSE(lantern);
    EXPECT_EQ(count("valomaski"), 0);
    EXPECT_EQ(count("pala"), 1);
    EXPECT_EQ(play.peliohi, PlayState::Lost);
}

TEST_F(Lights, WaterSparesFlashlightsAndUnlitLanterns) {
    teeVesi(1, 1, 640, 600, 0, 1);
    teeLyhty(3, 700, 500, 0, 1, 0.8);
    teeLyhty(0, 550, 500, 0, 1);
    run(2000);
    EXPECT_TRUE(level.lyhtypalaa);
    EXPECT_EQ(count("pimeys") + count("pala"), 0);
}

TEST_F(Lights, ItStaysDarkWhenALanternIsRemovedAtAnyMoment) {
    for (const double removedAfter : {0, 200, 700}) {
        begin({});
        teeVesi(1, 1, 640, 600, 0, 1);
        teeLyhty(2, 640, 500, 0, 1, 0.8);
        run(removedAfter);
        level.lyhty.remove();
        run(5000);
        // Whichever moment is chosen, exactly one darkness may remain: none would leave the level
        // lit, and two would lie on top of each other.
        ASSERT_EQ(layers.pimeyslayer->childCount(), 1) << removedAfter;
        EXPECT_TRUE(layers.pimeyslayer->screenBounds().contains({0, 0})) << removedAfter;
    }
}

} // namespace
} // namespace ronkoland
