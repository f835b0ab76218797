/*
 * Plays levels through simulated taps and run time, and checks what the cards, the clock and the
 * world show at chosen moments. The Attempt tests end in leaveWithoutATrace, which compares the
 * engine's counts with those taken before the level was built, so whatever a test creates has to
 * be gone by then. That call needs a card on screen, hence the waitForButtons before it in the
 * tests that play. The Pause tests follow grip, input, a loss and sound behind the menu, and skip
 * that comparison.
 */
#include "core/hooks.hpp"
#include "core/trunk.hpp"
#include "flow/level_fixture.hpp"
#include "flow/menus/router.hpp"
#include "flow/menut.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"

namespace ronkoland {
namespace {

/// Everything that a level could leave behind.
std::array<int, 5> census() {
    return {display().nodeCount(), static_cast<int>(physics().bodies().size()),
            static_cast<int>(physics().joints().size()), timers().pendingCount(), tweens().runningCount()};
}

/// Each test runs upright and turned, and ends by leaving from a card.
class Attempt : public LevelTest, public testing::WithParamInterface<bool> {
protected:
    Attempt() { turned = GetParam(); }

    // Needs an open card, since the first tap is on its menu button. The menu page is closed
    // before the count because its own nodes would add to the census.
    void leaveWithoutATrace() {
        app->tap(kCardMenuButton);
        run(3000);
        EXPECT_TRUE(shown("t1a2"));
        closeMenuPage();
        EXPECT_EQ(census(), _before);
        EXPECT_FALSE(physics().isRunning());
        EXPECT_EQ(layers.runkoGroup->scale(), Vec2(1, 1));
    }

private:
    // Initialised after the LevelTest base and before the constructor's body, so it counts a
    // fixture that has entered no level yet.
    std::array<int, 5> _before = census();
};

INSTANTIATE_TEST_SUITE_P(Level, Attempt, testing::Bool(),
                         [](const auto& each) { return each.param ? "Turned" : "Upright"; });

TEST_P(Attempt, TheInfoCardHoldsASettledWorldAndLeavingItStopsTheLevelsTimers) {
    // A bat starts the shared mover of bats as it is built, long before play.
    extras = [] { teeLepakko(1, 1000, 150, 0, 0.5, 0, 0); };
    enter(1, 2);
    EXPECT_TRUE(reads("Level: 2") && reads("Time: 50") && reads("High Score: 0"));
    EXPECT_FALSE(physics().isRunning());
    EXPECT_GT(layers.runkoGroup->scale().x, 1);
    EXPECT_EQ(level.sky->tint(), Color::grey(150));
    app->tap(kClockButton);
    run(3000);
    EXPECT_FALSE(shown("paustausta"));
    EXPECT_EQ(level.aika, 50);
    leaveWithoutATrace();
}

TEST_P(Attempt, AWinIsTalliedAndCanBePlayedAgain) {
    start(1, 2);
    flyIntoGoal();
    // Read before the tally, which pays 500 points for each second left: 47 seconds make 23500.
    const int secondsLeft = level.aika;
    waitForButtons();
    EXPECT_TRUE(reads(fmt::format("Points: {}", 500 * secondsLeft)));
    EXPECT_TRUE(shown("levelseuraava") && shown("maali-maali"));

    pressPlay();
    EXPECT_EQ(level.aika, 50);
    flyIntoGoal();
    waitForButtons();
    leaveWithoutATrace();
}

TEST_P(Attempt, TheClockRunsOutOnTheTickAfterZero) {
    extras = [] { level.aika = 3; };
    start(1, 2);
    // From 3 the clock ticks to 2, 1 and 0. At 3900 ms it reads 0 and play goes on; the fourth
    // tick, passed by 4100 ms, ends it.
    run(3900);
    EXPECT_TRUE(reads("0") && isPlaying());
    run(200);
    EXPECT_FALSE(isPlaying());
    ASSERT_TRUE(app->runUntil([] { return bool{shown("gameover")}; }, 2000));
    waitForButtons();
    EXPECT_TRUE(reads("Points: 0"));
    EXPECT_EQ(highestOpenLevel(1), 1);
    leaveWithoutATrace();
}

TEST_P(Attempt, AHeroThatFliesOutOfTheWorldIsPinnedAndLost) {
    start(1, 2);
    fly(1, at({300, -3000}), [] { return !isPlaying(); });
    const Vec2 pinnedAt = level.norsu->position();
    run(1000);
    EXPECT_TRUE(isNear(level.norsu->position(), pinnedAt, 30));
    waitForButtons();
    EXPECT_EQ(play.peliohi, PlayState::LostCard);
    leaveWithoutATrace();
}

TEST_P(Attempt, PauseResumeRestartAndLeave) {
    extras = [] { level.tavoite = 3; };
    start(1, 2);
    // Two of three is 66.67 percent, which the menu cuts to 66 and does not round to 67.
    level.kotiutukset = 2;
    run(2100);
    openPauseMenu();
    run(5000);
    EXPECT_TRUE(reads("COMPLETED: 66%"));
    EXPECT_EQ(level.aika, 48);
    app->tap(kResumeButton);
    // The menu is already closing, so this tap must do nothing; the check for play below fails if
    // it still leaves the level.
    app->tap(kLeaveButton);
    run(1900);
    EXPECT_TRUE(isPlaying() && physics().isRunning() && reads("46"));

    const Object oldHero = level.norsu;
    openPauseMenu();
    app->tap(kRestartButton);
    // The old hero's handle turns false once that hero is gone, so the attempt being replaced
    // cannot satisfy the wait. Stopping at the info card too makes an unwanted card fail on the
    // next line instead of timing out.
    ASSERT_TRUE(app->runUntil([&] { return shown("peliinfo") || (!oldHero && !play.paussi && isPlaying()); }, 5000));
    EXPECT_FALSE(shown("peliinfo"));
    EXPECT_EQ(level.aika, 50);

    openPauseMenu();
    app->tap(kLeaveButton);
    waitForButtons();
    EXPECT_EQ(play.peliohi, PlayState::LostCard);
    leaveWithoutATrace();
}

using Pause = LevelTest;

TEST_F(Pause, ACheckDuringTheClosingFadeKeepsTheGripAndTheSteering) {
    extras = [] {
        level.norsu->ohjaus = 1;
        teePaketti(1, level.norsu->karsapaa->x() + 30, level.norsu->y(), 0, 0.7);
    };
    start(1, 2);
    const double started = now();
    ASSERT_TRUE(app->runUntil([] { return bool{heldObject(1)}; }, 1000));
    openPauseMenu();
    // Puts the resume tap 1850 ms after the start, however long the grip and the menu took: at 900
    // ms it runs 950 more. Those two must stay under 1850 ms together, or the argument turns
    // negative.
    run(started + 1850 - now());
    app->tap(kResumeButton);
    run(1000);
    EXPECT_TRUE(heldObject(1));
    EXPECT_EQ(level.norsu->ohjaus, 1);
}

TEST_F(Pause, AFingerLiftedBehindTheMenuSteersNoMore) {
    start(1, 2);
    app->press({400, 400}, 2);
    app->drag({400, 200}, 2);
    openPauseMenu();
    app->lift({400, 200}, 2);
    app->tap(kResumeButton);
    run(2000);
    EXPECT_GT(level.norsu->y(), 540);
    EXPECT_FALSE(shown("sormi"));
    flyIntoGoal();
}

TEST_F(Pause, ALossBehindTheMenuWaitsForItAndStands) {
    start(1, 2);
    openPauseMenu();
    play.peliohi = PlayState::Lost;
    run(6000);
    app->tap(kResumeButton);
    waitForButtons();
    EXPECT_EQ(play.peliohi, PlayState::LostCard);
}

TEST_F(Pause, TheSoundButtonActsAtOnceAndIsRemembered) {
    extras = [] {
        level.pelimusa = true;
        level.pelimusatiedosto = "TaustaJungle.mp3";
    };
    start(1, 2);
    run(1500);
    EXPECT_DOUBLE_EQ(audio().volume(2), 0.4);
    openPauseMenu();
    app->tap(kSoundButton);
    EXPECT_TRUE(shown("pausaani2"));
    app->tap(kResumeButton);
    run(1500);
    EXPECT_EQ(audio().volume(2), 0);
    // Loading again makes the next line read what was saved, not what was still in memory.
    store().load();
    EXPECT_FALSE(store().readBool("soundi"));

    poistakaikki();
    EXPECT_EQ(audio().lastStarted(2), "");
}

} // namespace
} // namespace ronkoland
