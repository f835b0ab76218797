/*
 * Checks the gate of corner taps that guards the developer menu, and then the entries of the menu
 * itself. The menu's tests open it directly and pick entries by their exact words. Many entries
 * change their words when chosen, so a later step has to name the text as it reads by then. Cases
 * that must not inherit taps or picks restart the game first.
 */
#include <filesystem>

#include "chapters/chapters.hpp"
#include "core/saved_data.hpp"
#include "devtools/dev_fixture.hpp"
#include "scenes/player.hpp"

namespace ronkoland {
namespace {

// The gate's corners, in the order top left, top right, bottom right, bottom left.
constexpr std::array<Vec2, 4> kCorners{Vec2{-10, 40}, Vec2{1290, 40}, Vec2{1290, 760}, Vec2{-10, 760}};
constexpr Vec2 kBlackMiddle{640, 400};

enum class Opens { Nothing, Menu, Title };

struct GateCase {
    const char* name;
    std::vector<int> taps; ///< Corners by number; -1 is the background.
    Opens opens;
};

using Gate = DevTest;

TEST_F(Gate, OpensOnlyWhenEveryCornerIsTappedThreeTimesAndNothingElse) {
    // What counts is three taps on each corner, not the total: the fourth case has 13 taps but
    // only two on the last corner. Corner 0 must come first, as starting with corner 1 ends at the
    // title. A single background tap bars the gate, even when the last corner gets four taps in
    // all.
    const std::vector<GateCase> cases{
        {"designated corner first", {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}, Opens::Menu},
        {"in any order", {0, 2, 1, 3, 3, 2, 1, 0, 1, 3, 2, 0}, Opens::Menu},
        {"one corner short", {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3}, Opens::Nothing},
        {"extra taps do not count", {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3}, Opens::Nothing},
        {"another corner first", {1, 0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 3}, Opens::Title},
        {"the background bars it", {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, -1, 3, 3}, Opens::Nothing},
        {"even touched first", {-1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}, Opens::Nothing},
    };
    for (const GateCase& each : cases) {
        SCOPED_TRACE(each.name);
        restart();
        kokeilu();
        for (const int corner : each.taps) {
            app->tap(corner < 0 ? kBlackMiddle : kCorners[static_cast<std::size_t>(corner)]);
        }
        // Gives a screen change time to finish before looking at what is shown.
        run(1000);
        EXPECT_EQ(reads("DEBUG MENU"), each.opens == Opens::Menu);
        EXPECT_EQ(showsPicture("kieliSuomi"), each.opens == Opens::Title);
    }
}

TEST_F(Gate, TheLastTapOpensItAtOnce) {
    kokeilu();
    for (int tap = 0; tap < 11; ++tap) {
        // Dividing by 3 gives three taps each to corners 0, 1 and 2, and two to corner 3. The
        // twelfth tap follows separately, so that the stage can be counted on both sides of it.
        app->tap(kCorners[static_cast<std::size_t>(tap / 3)]);
    }
    EXPECT_EQ(stage()->childCount(), 15); // The ten layers and the gate's five.
    app->tap(kCorners[3]);
    // No time is run after the tap, so the gate's nodes must go and the menu must appear within
    // the tap itself.
    EXPECT_EQ(stage()->childCount(), 10 + 1); // The menu's group alone.
    EXPECT_TRUE(devTools().debugGroup);
}

using DebugMenu = DevTest;

TEST_F(DebugMenu, PickersStepOncePerMoveOfMoreThanTenUnitsAndStopAtTheEnds) {
    openMenu();
    ASSERT_TRUE(reads("Kappale: 1") && reads("Leveli: 1"));
    // Two moves of 5 make 10 in all, which is not yet more than ten units.
    dragFrom("Kappale: 1", 5, 2);
    EXPECT_TRUE(reads("Kappale: 1"));
    // One long move of 40 is still a single step.
    dragFrom("Kappale: 1", 40, 1);
    EXPECT_TRUE(reads("Kappale: 2"));
    dragFrom("Kappale: 2", 11, 4);
    EXPECT_TRUE(reads("Kappale: 6"));
    // Two steps lead from 6 to 101, and three lead from 102 back to 6, so one more entry lies
    // between 6 and 101.
    dragFrom("Kappale: 6", 11, 2);
    EXPECT_TRUE(reads("Kappale: 101"));
    dragFrom("Kappale: 101", 11, 5);
    EXPECT_TRUE(reads("Kappale: 102"));
    dragFrom("Kappale: 102", -11, 3);
    EXPECT_TRUE(reads("Kappale: 6"));

    dragFrom("Leveli: 1", -11, 2);
    EXPECT_TRUE(reads("Leveli: 1"));
    // The level numbers have gaps too: 17 steps from 1 reach 41, and one step back from there
    // gives 32.
    dragFrom("Leveli: 1", 11, 17);
    EXPECT_TRUE(reads("Leveli: 41"));
    dragFrom("Leveli: 41", -11, 1);
    EXPECT_TRUE(reads("Leveli: 32"));
    dragFrom("Leveli: 32", 11, 9);
    EXPECT_TRUE(reads("Leveli: 42"));

    // A drag that begins elsewhere steps nothing; the picks last until the menu opens again.
    app->press({640, 600});
    app->drag({800, 600});
    app->lift({800, 600});
    choose("START");
    EXPECT_TRUE(showsPicture("kieliSuomi"));
    openMenu();
    EXPECT_TRUE(reads("Kappale: 6") && reads("Leveli: 42"));
}

TEST_F(DebugMenu, StartsAnyLevelWithItsStoryAndPlaysTheTitlesSceneWithoutOne) {
    openMenu();
    choose("EKAAN");
    EXPECT_TRUE(isScenePlaying()); // Chapter 1, level 1 begins with its story.
    ASSERT_TRUE(app->runUntil([] { return !isScenePlaying() && level.norsu; }, 120'000));
    EXPECT_EQ(game.mlevel, 1);

    // The picker starts at the first entry, so the number of steps is also the index into
    // kLevelNumbers.
    for (const int steps : {4, 14, 15, 18}) {
        restart();
        openMenu();
        // Choosing the one-player label switches to two players, which is why a second hero is
        // expected below.
        choose("Yksinpeli");
        dragFrom("Leveli: 1", 11, steps);
        choose("EKAAN");
        ASSERT_TRUE(app->runUntil([] { return bool{level.norsu}; }, 5000)) << steps;
        EXPECT_EQ(game.mlevel, kLevelNumbers[static_cast<std::size_t>(steps)]);
        EXPECT_TRUE(game.tuplapeli && level.norsu2);
    }

    restart();
    openMenu();
    // The heading can be tapped as well: it plays a scene without a level, so no hero exists
    // afterwards and the menu is there again.
    choose("DEBUG MENU");
    EXPECT_TRUE(isScenePlaying());
    ASSERT_TRUE(app->runUntil([] { return !isScenePlaying(); }, 120'000));
    run(3000);
    EXPECT_FALSE(level.norsu);
    EXPECT_TRUE(reads("DEBUG MENU"));
}

TEST_F(DebugMenu, UnlocksEveryLevelAndSaysSoOnlyWhenItWasSaved) {
    openMenu();
    choose("Unlock Levels");
    EXPECT_TRUE(reads("Levels Unlocked!"));
    // Loads the data again so that the values checked are the ones that were really saved.
    store().load();
    for (const int chapter : {1, 7, 50, 101, 130}) {
        EXPECT_EQ(store().readInt(chapterKey(1, chapter)), 20);
        EXPECT_EQ(store().readInt(chapterKey(2, chapter)), 20);
    }
    EXPECT_EQ(store().readInt(challengeKey(50, 3)), 1);

    // A folder where the saved-data file should be keeps it from being written.
    const TemporaryFolder data;
    std::filesystem::create_directory(data.path() + "/data.txt");
    restart({.dataFolder = data.path(), .title = false});
    openMenu();
    choose("Unlock Levels");
    EXPECT_TRUE(reads("Unlock Levels"));
    EXPECT_FALSE(reads("Levels Unlocked!"));
    // Nor does a reset that could not be saved say that it was done.
    choose("Reset Settings");
    app->tap(kAlertOk);
    run(300);
    EXPECT_TRUE(reads("Reset Settings"));
    EXPECT_FALSE(reads("Reset Settings OK"));
}

TEST_F(DebugMenu, ResetAsksFirstAndThenLeadsBackToTheTitle) {
    store().write(chapterKey(1, 1), 9);
    store().save();
    // The menu is opened from the level page here, yet after a reset START has to lead to the
    // title.
    debugsetti(ReturnPage::Levels);
    run(500);
    choose("Reset Settings");
    ASSERT_TRUE(reads("Reset All?"));
    app->tap(kAlertCancel);
    run(300);
    // Cancelling keeps the 9 written above, while confirming further down brings it back to 1.
    EXPECT_EQ(store().readInt(chapterKey(1, 1)), 9);
    EXPECT_TRUE(reads("Reset Settings"));

    choose("Reset Settings");
    app->tap(kAlertOk);
    run(300);
    EXPECT_TRUE(reads("Reset Settings OK"));
    store().load();
    EXPECT_EQ(store().readInt(chapterKey(1, 1)), 1);
    choose("START");
    EXPECT_TRUE(showsPicture("kieliSuomi"));
}

TEST_F(DebugMenu, SwitchesPlayersAndTheDrawModeBackAndForth) {
    openMenu();
    choose("Yksinpeli");
    EXPECT_TRUE(game.tuplapeli && reads("Kaksinpeli"));
    choose("Kaksinpeli");
    EXPECT_FALSE(game.tuplapeli);
    choose("Piirtotapa: normal");
    EXPECT_TRUE(physics().drawMode == DrawMode::Hybrid && reads("Piirtotapa: hybrid"));
    choose("Piirtotapa: hybrid");
    EXPECT_TRUE(physics().drawMode == DrawMode::Normal && reads("Piirtotapa: normal"));
}

TEST_F(DebugMenu, TheLogTakesItsSlotsInTurnAndStartsAgainWhenSwitchedOn) {
    openMenu();
    // With the log off, a line is neither shown nor counted: the first line after switching on
    // gets number 1.
    printtaa("unseen");
    choose("Printdebug: NOU");
    ASSERT_TRUE(reads("Printdebug: JEES!"));
    for (int line = 1; line <= 9; ++line) {
        printtaa(fmt::format("line {}", line));
    }
    EXPECT_TRUE(reads("9: line 9"));
    EXPECT_FALSE(reads("1: line 1"));
    const NodeHandle top = text("9: line 9");
    EXPECT_DOUBLE_EQ(top->y(), 160);
    for (int line = 2; line <= 8; ++line) {
        EXPECT_DOUBLE_EQ(text(fmt::format("{}: line {}", line, line))->y(), 80.0 + 80 * line);
    }
    // It stays on over the other screens.
    choose("START");
    printtaa("over the title");
    EXPECT_TRUE(reads("10: over the title"));

    openMenu();
    choose("Printdebug: JEES!");
    EXPECT_FALSE(reads("10: over the title"));
    choose("Printdebug: NOU");
    printtaa("again");
    EXPECT_DOUBLE_EQ(text("1: again")->y(), 160);
}

} // namespace
} // namespace ronkoland
