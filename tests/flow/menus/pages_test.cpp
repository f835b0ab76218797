/*
 * Walks the menu by touch: which tiles open, how far a page scrolls, what quick or random presses
 * do, and how the weather and the mascot come and go. Progress is written to the store before a
 * page is opened, since the page is built from it. choose() waits for the slide to end, while a
 * bare tap() or tapPicture() lets the next press land during it.
 */
#include "core/saved_data.hpp"
#include "flow/links.hpp"
#include "flow/menus/menu_fixture.hpp"

namespace ronkoland {
namespace {

using MenuPages = MenuTest;

TEST_F(MenuPages, OnlyOpenTilesLeadIntoALevelAndItsCardLeadsBack) {
    useTestLevel();
    // With progress 5, tile 4 is tinted as done, tile 5 is plain and open, and tile 6 has no
    // picture of its own. Chapter 3 has no progress, so its tile leads nowhere.
    store().write(chapterKey(1, 2), 5);
    open(MenuPage::Chapters);
    choose("viikko3_");
    ASSERT_TRUE(atChapters());
    choose("viikko2_");
    ASSERT_TRUE(atLevelsOf(2));
    EXPECT_EQ(shown("t4a2")->tint(), Color(150, 200, 150));
    EXPECT_EQ(shown("t5a2")->tint(), kWhite);
    EXPECT_FALSE(shown("t6a2"));
    choose("t0_EI");
    ASSERT_TRUE(atLevelsOf(2));

    play.peliohi = PlayState::LostCard; // As a level that was left leaves it.
    choose("t5a2");
    waitForButtons();
    EXPECT_TRUE(reads("Level: 5") && isPlaying() && !shown("musta-luola"));
    choose(kCardMenuButton);
    EXPECT_TRUE(atLevelsOf(2));
    choose(kBack);
    EXPECT_TRUE(atChapters());
    EXPECT_EQ(audio().lastStarted(1), "sounds/TaustaAlku.wav");
}

TEST_F(MenuPages, TwoPlayersHaveTheirOwnProgressAndTheChallengeList) {
    useTestLevel();
    game.tuplapeli = true;
    // This is progress of the one-player game. Chapter 2 must still look closed, at half alpha,
    // when two play.
    store().write(chapterKey(1, 2), 5);
    store().write(challengeKey(9, 2), 1);
    open(MenuPage::Chapters);
    EXPECT_EQ(shown("viikko2_")->alpha(), 0.5);
    choose("challenge-linkki");
    choose(kCredits);
    choose(kPanelBack);
    ASSERT_TRUE(atChallenges());
    choose(kBack);
    ASSERT_TRUE(atChapters() && !game.tuplamatch);

    choose("challenge-linkki");
    EXPECT_FALSE(shown("t1a2"));
    choose({413, 338}); // A closed cell of the first row.
    ASSERT_TRUE(atChallenges());
    // Three swipes ask for 2100 upwards, more than the page has, so it must stop at its lower
    // bound of -1350.
    for (int i = 0; i < 3; ++i) {
        swipe({60, 750}, {0, -700});
    }
    EXPECT_EQ(pagePosition(), Vec2(0, -1350));
    choose({1026, 645}); // The last cell of the last row.
    waitForButtons();
    EXPECT_EQ(std::pair(game.mkappale, game.mlevel), std::pair(102, 42));
    EXPECT_TRUE(game.deathmatch);
    choose(kCardMenuButton);
    EXPECT_TRUE(atChallenges() && !game.deathmatch);
}

TEST_F(MenuPages, ADragScrollsWithinBoundsAndTheBackdropFollowsByDepth) {
    level.z = 0.3; // The drag surface is at its smallest.
    open(MenuPage::Chapters);
    // An opened page rests at (0, 50), so this travel takes it to (100, -120). The pictures behind
    // it move by a fraction: the backdrop by a fifth, from (640, 400) to (660, 366).
    swipe({-60, 885}, {100, -170});
    EXPECT_EQ(pagePosition(), Vec2(100, -120));
    EXPECT_TRUE(isNear(shown("menutausta")->position(), {660, 366}));
    EXPECT_TRUE(isNear(shown("musta-norsu.png")->position(), {159.96 + 100 / 3.5, 835}));
    EXPECT_TRUE(isNear(shown("musta-ruoho")->position(), {680, 907}));

    // Unbounded, this would reach (1000, 480); the page stops at 533.2 across and 125 down.
    swipe({20, 100}, {900, 600});
    EXPECT_EQ(pagePosition(), Vec2(533.2, 125));
    EXPECT_TRUE(isNear(shown("menutausta")->position(), {660, 366}));

    swipe({20, 700}, {0, -520});
    run(600);
    EXPECT_FALSE(shown("viikko_more"));
}

TEST_F(MenuPages, ASlideChoosesNoTileAndAPressOnAButtonScrollsNothing) {
    open(MenuPage::Chapters);
    const NodeHandle tile = shown("viikko1_");
    app->press({213, 300});
    run(300);
    EXPECT_EQ(tile->scale(), Vec2(1.333, 1.25));
    // A slide of 21 is enough to make the press a scroll. The page goes from 50 to 29, the tile
    // shrinks back from 1.25 times its size, and no level page opens.
    app->drag({213, 279});
    app->lift({213, 279});
    run(1000);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->scale(), Vec2(1.0664, 1));

    swipe(kSound, {-100, -100});
    EXPECT_EQ(pagePosition(), Vec2(0, 29));

    choose("viikko_more");
    EXPECT_EQ(pagePosition(), Vec2(0, -750));
    choose("viikko0_");
    choose("viikko102_");
    EXPECT_TRUE(atLevelsOf(102));
}

TEST_F(MenuPages, OnlyTheFirstOfQuickPressesCounts) {
    store().write(chapterKey(1, 2), 1);
    open(MenuPage::Chapters);
    // Nothing runs between these presses, so the later ones arrive while the first is still being
    // carried out and must be dropped.
    tapPicture("viikko2_");
    tapPicture("viikko1_");
    choose(kSettings);
    EXPECT_TRUE(atLevelsOf(2) && !reads("SETTINGS"));

    app->tap(kBack);
    app->tap(kCredits);
    choose("t1a2");
    EXPECT_TRUE(atChapters() && !shown("peliinfo") && !reads("Ronkoland"));
}

TEST_F(MenuPages, RandomPressesLeaveOneScreenAndNothingBehind) {
    restart({.title = true});
    run(300);
    // Counted before the menus are first opened, as the measure for nodes left behind at the end.
    const int nodesAtTitle = display().nodeCount();
    choose(kBoy);
    choose(kGoOn);
    run(1000);
    choose(kCentre);

    // These lead round the title, the poster, the pages, the settings and the credits, but into no level.
    constexpr std::array kPoints{kBack,          kSettings,      kSound, kCredits, kPanelBack - Vec2{0, 20},
                                 Vec2{320, 380}, Vec2{640, 736}, kBoy};
    store().write(chapterKey(1, 1), 0);
    Random random(7);
    for (int press = 0; press < 600; ++press) {
        app->tap(kPoints.at(static_cast<std::size_t>(random.between(0, kPoints.size() - 1))), random.between(1, 2));
        run(random.between(0, 400));
    }
    // The comma runs three seconds before each look at the title, so that a fade can finish. Each
    // step then presses the way back that fits the screen: the arrow of an instruction page, the
    // back button of a panel, or that of a menu page.
    for (int step = 0; step < 12 && (run(3000), !atTitle()); ++step) {
        app->tap(shown("ohjepaperi") ? kPageArrow : reads("Back to Menu") ? kPanelBack : kBack);
    }
    ASSERT_TRUE(atTitle());
    EXPECT_EQ(display().nodeCount(), nodesAtTitle);
    EXPECT_EQ(timers().pendingCount(), 0);
}

TEST_F(MenuPages, TheEpisodesWeatherMovesAfterALevelAndEndsWithThePage) {
    enter(102, 1);
    ASSERT_TRUE(particles().isFrozen());
    choose(kCardMenuButton);
    EXPECT_FALSE(particles().isFrozen());
    EXPECT_GT(particles().particleCount(), 0);

    choose(kBack);
    EXPECT_EQ(particles().emitterCount(), 0);
    choose("viikko_more");
    choose("viikko101_");
    sounds.clear();
    run(100'000);
    EXPECT_NEAR(static_cast<double>(sounds.size()), 10, 7); // One call in five ticks of two seconds.
    choose(kBack);
    sounds.clear();
    // At the rate above, a minute would bring about six calls if the ticks outlived the page.
    run(60'000);
    EXPECT_TRUE(sounds.empty());
}

class Mascot : public MenuTest {
protected:
    static NodeHandle mascot() { return shown("kuvat/norsu1") ? shown("kuvat/norsu1") : shown("kuvat/norsu3"); }
};

TEST_F(Mascot, VisitsAPageThatIsLeftAloneAndAsksForNothing) {
    open(MenuPage::Chapters);
    // open() has already run one second, so the page has been idle for 6.9 s here. The mascot
    // speaks by 8.9 s, is gone by 21.1 s and is on its way in again at 27.3 s.
    run(5900);
    EXPECT_FALSE(mascot());
    run(2000);
    EXPECT_TRUE(reads(menuText(80)) || reads(menuText(82)));
    run(6200);
    EXPECT_TRUE(reads("Toot toot!"));
    run(6000);
    EXPECT_FALSE(mascot() || shown("puhekupla"));

    run(6200); // It is coming in again.
    ASSERT_TRUE(mascot());
    app->tap(kBesideTheTiles);
    run(900);
    EXPECT_FALSE(shown("puhekupla"));
    run(5000);
    EXPECT_FALSE(mascot());
}

TEST_F(Mascot, OpensItsLinkAndStays) {
    std::vector<std::string> opened;
    // Notes each address and reports that it could not be opened. That is why the second hero's
    // link tries the app's address and then the web's.
    services().addressOpener = [&](const std::string& address) { return opened.push_back(address), false; };
    publisher().storeAddress = "store";
    publisher().socialAppAddress = "app";
    publisher().socialWebAddress = "web";
    open(MenuPage::Levels);
    for (const char* hero : {"kuvat/norsu3", "kuvat/norsu1"}) {
        // Waits for the bubble as well as the hero, because the bubble is what gets pressed.
        ASSERT_TRUE(app->runUntil([hero] { return shown(hero) && shown("puhekupla"); }, 400'000));
        choose("puhekupla");
        EXPECT_TRUE(shown(hero));
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"store", "app", "web"}));
}

} // namespace
} // namespace ronkoland
