/*
 * Shows the instruction pages in three ways: over a level that names one in `ohjeistus`, as a
 * series of three, and as the options page. The level tests set the page through `extras` before
 * start(), while the others call ohjeet() themselves with no level behind the page.
 */
#include "flow/instructions/overlay.hpp"
#include "flow/level_fixture.hpp"

namespace ronkoland {
namespace {

using Instructions = LevelTest;

TEST_F(Instructions, ALevelsPageHoldsPlayUntilItsArrowIsPressed) {
    extras = [] { level.ohjeistus = kFlyingPage; };
    start(1, 2);
    // Touches that would open the pause menu or lift the hero are tried while the page is up. The
    // clock must stay at 50 and the hero near its starting height of 560; y grows downwards.
    app->tap(kClockButton);
    app->press(kCentre);
    app->drag({640, 100});
    run(3000);
    app->lift({640, 100});
    EXPECT_TRUE(reads("How to Play") && reads("50") && !shown("paustausta"));
    EXPECT_GT(level.norsu->y(), 540);

    app->tap(kPageArrow);
    run(1000);
    EXPECT_TRUE(reads("49") && !shown("ohjepaperi"));
    flyIntoGoal();
}

TEST_F(Instructions, ALevelThatEndsBehindItsPageTakesThePageAway) {
    extras = [] { level.ohjeistus = kPushingPage; };
    start(1, 2);
    play.peliohi = PlayState::Lost;
    waitForButtons();
    EXPECT_FALSE(shown("ohjepaperi"));
}

TEST_F(Instructions, TheSeriesRunsThroughThreePagesAndLeavesNothing) {
    ohjeet(kFlyingPage, true);
    for (const char* title : {"How to Play 1/3", "How to Play 2/3", "How to Play 3/3"}) {
        run(7300);
        EXPECT_TRUE(reads(title));
        app->tap(kPageArrow);
    }
    EXPECT_EQ(layers.ohjejutut->childCount(), 0);
    EXPECT_EQ(timers().pendingCount() + tweens().runningCount(), 0);
    EXPECT_TRUE(play.paussi && !physics().isRunning());
}

TEST_F(Instructions, OptionsSwitchAtTheTouchAndAreSaved) {
    const TemporaryFolder folder;
    restart({.dataFolder = folder.path(), .title = false});
    settings.a1 = true;
    ohjeet(kOptionsPage, true);
    EXPECT_FALSE(reads("OFF")) << "the page shows the saved zoom, not a level's";
    for (const double y : {350, 450, 550, 650, 650}) {
        app->tap({920, y});
    }
    EXPECT_TRUE(reads("OFF") && settings.a4 == 2 && settings.a1 && settings.a2 && !settings.a3);

    // The same folder is used again, so the values read back come from the saved file and not from
    // the settings in memory.
    restart({.dataFolder = folder.path(), .title = false});
    EXPECT_EQ(store().readInt("a4"), 2);
    EXPECT_TRUE(store().readBool("a1") && store().readBool("a2") && !store().readBool("a3"));
}

} // namespace
} // namespace ronkoland
