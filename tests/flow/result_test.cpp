/*
 * Plays levels to their end and checks the result card: the countdown of the score, what a win
 * saves and unlocks, and who wins a match between two heroes. One fixture sends the hero into the
 * goal and then sets the clock and the points, so that the tally has known numbers. The other
 * waits for the banner and the buttons and compares the win counts.
 */
#include "core/loss.hpp"
#include "core/saved_data.hpp"
#include "flow/level_fixture.hpp"
#include "flow/menut.hpp"

namespace ronkoland {
namespace {

class Tally : public LevelTest {
protected:
    void win(int secondsLeft, double points) {
        flyIntoGoal();
        // Set after the flight, so that neither the seconds it took nor the points it earned can
        // upset the numbers a test expects.
        level.aika = secondsLeft;
        play.points = points;
    }
};

TEST_F(Tally, SecondsThenBonusMakeAHighScoreThatANewGameReadsBack) {
    const TemporaryFolder folder;
    restart({.dataFolder = folder.path(), .title = false});
    start(1, 3);
    win(45, 1200);
    // Each wait starts where the last one ended, so the lines must turn up in this order. A second
    // left is worth 500: 45 x 500 = 22500, and the bonus of 1200 then makes 23700.
    for (const char* line : {"Time: 41", "Time: 34", "Time: 22", "Time: 19", "Points: 22500", "Bonus: 1200"}) {
        ASSERT_TRUE(app->runUntil([&] { return reads(line); }, 8000)) << line;
    }
    ASSERT_TRUE(app->runUntil([] { return reads("Points: 23700") && reads("High Score: 23700"); }, 2100));
    run(500);
    EXPECT_TRUE(shown("levelsunlocked_english"));

    restart({.dataFolder = folder.path(), .title = false});
    EXPECT_EQ(store().readInt("match_ch_1_level_1"), 1);
    // The win in level 3 opens level 4 for two players as well, while their score for level 3
    // stays at 0.
    EXPECT_EQ(store().readInt("chapters_p2_ch_1"), 4);
    EXPECT_EQ(store().readInt("points_p2_ch_1_level_3"), 0);
    enter(1, 3);
    EXPECT_TRUE(reads("High Score: 23700") && shown("levelseuraava"));

    pressPlay();
    win(45, 1200);
    sounds.clear();
    waitForButtons();
    EXPECT_EQ(heard("Fanfaari") + heard("Kong"), 0) << "an equal score and old unlocks are no news";
}

TEST_F(Tally, WhatEachWinOpens) {
    struct Case {
        int chapter;
        int level;
        int openBefore;
        std::vector<std::pair<const char*, int>> saved;
    };
    // Winning level 14 raises the count to 15 but leaves the next chapter shut; level 15 raises it
    // to 16 and opens chapter 4 at 1. Replaying level 5 with 9 open keeps the 9.
    for (const Case& each : std::vector<Case>{
             {3, 14, 14, {{"chapters_p1_ch_3", 15}, {"chapters_p2_ch_3", 15}, {"chapters_p1_ch_4", 0}}},
             {3, 5, 9, {{"chapters_p1_ch_3", 9}, {"match_ch_3_level_1", 0}}},
             {3, 15, 15, {{"chapters_p2_ch_3", 16}, {"chapters_p1_ch_4", 1}, {"chapters_p2_ch_4", 1}}},
             {2, 8, 8, {{"match_ch_2_level_2", 1}, {"match_ch_2_level_1", 0}}},
             {101, 3, 3, {{"match_ch_8_level_1", 1}}},
             {101, 8, 8, {{"match_ch_8_level_2", 1}}},
             {101, 15, 15, {{"chapters_p1_ch_101", 16}, {"chapters_p2_ch_101", 16}, {"chapters_p1_ch_102", 1}}},
             {102, 3, 3, {{"match_ch_9_level_1", 1}}},
             {102, 8, 8, {{"match_ch_9_level_2", 1}}},
             {102, 15, 15, {{"chapters_p1_ch_102", 16}, {"chapters_p2_ch_102", 16}, {"chapters_p1_ch_103", 0}}},
         }) {
        restart();
        store().write(chapterKey(1, each.chapter), each.openBefore);
        start(each.chapter, each.level);
        win(0, 0);
        waitForButtons();
        // Overwrites what the store holds with the defaults and the old count, so that after
        // load() a new value must come from what the win saved.
        store().registerDefaults(resettiarvot());
        store().write(chapterKey(1, each.chapter), each.openBefore);
        store().load();
        for (const auto& [key, value] : each.saved) {
            EXPECT_EQ(store().readInt(key), value) << key << " after " << each.chapter << '-' << each.level;
        }
    }
}

TEST_F(Tally, TwoPlayersHaveTheirOwnClockAndHighScore) {
    game.tuplapeli = true;
    start(1, 2);
    EXPECT_EQ(level.aika, 40);
    // The second hero goes in first, and win() sends in the other. The 10 seconds left are worth
    // 10 x 500 = 5000, kept under p2.
    flyIntoGoal(2);
    win(10, 0);
    waitForButtons();
    EXPECT_EQ(store().readInt("points_p2_ch_1_level_2"), 5000);
    EXPECT_EQ(store().readInt("points_p1_ch_1_level_2"), 0);
}

class Match : public LevelTest {
protected:
    void expectResult(const char* banner, const char* wins1, const char* wins2) {
        ASSERT_TRUE(app->runUntil([] { return bool{shown("kieli/wins")}; }, 15'000));
        EXPECT_TRUE(shown(banner)) << banner;
        waitForButtons();
        EXPECT_EQ(card().textPeliPoints1->text(), wins1);
        EXPECT_EQ(card().textPeliPoints2->text(), wins2);
        EXPECT_FALSE(shown("levelseuraava"));
    }
};

TEST_F(Match, PointsDecideUnlessAHeroIsLostAndTheWinsAddUp) {
    enter(1, 31);
    tapPicture("leveluudestaan");
    for (const char* count : {"laskenta3", "laskenta2", "laskenta1"}) {
        run(1000);
        EXPECT_TRUE(shown(count) && play.paussi) << count;
    }
    run(600);
    flyIntoGoal(2);
    flyIntoGoal(1);
    ASSERT_TRUE(app->runUntil([] { return reads("500") && reads("1000") && reads("Points: "); }, 10'000));
    expectResult("wins2", "0", "1");

    pressPlay();
    // 9000 points would win on score, but the hero who holds them is lost, so the first hero takes
    // the round.
    play.points2 = 9000;
    loppuikomaalit(level.norsu2, Hurt::Lethal);
    ASSERT_TRUE(app->runUntil([] { return reads("---"); }, 10'000));
    expectResult("wins1", "1", "1");

    pressPlay();
    play.points = play.points2 = -1500;
    level.aika = 0;
    ASSERT_TRUE(app->runUntil([] { return reads("-1500") && reads("Points: "); }, 15'000));
    expectResult("wins0", "1", "1");
}

TEST_F(Match, ADeathMatchHasNoClockAndEndsAtTheFirstHurt) {
    start(1, 41);
    run(60'000);
    EXPECT_TRUE(isPlaying() && shown("pauspaus"));
    loppuikomaalit(level.norsu);
    expectResult("wins2", "0", "1");

    pressPlay();
    run(1100);
    openPauseMenu();
    app->tap(kRestartButton);
    ASSERT_TRUE(app->runUntil([] { return bool{shown("laskenta0")}; }, 9000));
    // No time passes between the two calls, so both heroes are lost together: a draw. The win from
    // before the restart still counts, hence 0 and 1.
    loppuikomaalit(level.norsu);
    loppuikomaalit(level.norsu2);
    expectResult("wins0", "0", "1");
}

} // namespace
} // namespace ronkoland
