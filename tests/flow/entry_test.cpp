/*
 * Checks the ways into a level: from a card's next button, through a story scene, after an advert
 * and at a fresh entry. The tests replace hooks, the advert provider or the level plan, then look
 * at which cards, events and icons the entry produces.
 */
#include "core/hooks.hpp"
#include "core/saved_data.hpp"
#include "core/texts.hpp"
#include "flow/level_fixture.hpp"
#include "flow/menut.hpp"

namespace ronkoland {
namespace {

using Entry = LevelTest;

TEST_F(Entry, TheNextButtonLeadsThroughTheStoryAndACardTakesOnePress) {
    std::vector<int> scenes;
    store().write(chapterKey(1, 2), kChapterCompleted);
    enter(2, 14);
    hooks.juonisetti = [&](int scene) { scenes.push_back(scene); };

    tapPicture("levelseuraava");
    // The next button has already taken the card's one press, so this second tap must not open the
    // menu.
    app->tap(kCardMenuButton);
    run(5000);
    EXPECT_EQ(scenes, std::vector{24});
    EXPECT_FALSE(level.norsu) << "the scene's end builds the level";

    runWorld();
    // The replaced juonisetti only records the scene number, so the test itself makes the call
    // that follows a scene and builds the level.
    hooks.aloitaLevel2();
    waitForButtons();
    pressPlay();
    flyIntoGoal();
    waitForButtons();
    tapPicture("levelseuraava");
    run(1000);
    EXPECT_EQ(scenes, (std::vector{24, 25}));
    EXPECT_TRUE(shown("viikko1_") && !shown("t1a2"));
    EXPECT_FALSE(play.kuvakaappaus);
}

TEST_F(Entry, TheSixthBuildShowsAnAdvertAndTheNextWaitsForItsEnd) {
    struct AlwaysLoaded : Advertising::Provider {
        void load(const std::string&) override {}
        bool isLoaded() const override { return true; }
        // Showing does nothing and reports nothing, so the advert counts as running until the test
        // reports a phase itself.
        void show() override {}
    };
    services().advertising.provider = std::make_unique<AlwaysLoaded>();
    std::vector<std::string> events;
    services().analytics.onEvent = [&](const std::string& category, const std::string& action) {
        events.push_back(category + action);
    };
    for (int build = 1; build <= 6; ++build) {
        enter(1, 2);
        EXPECT_EQ(game.mainosKaynnissa, build == 6);
        poistaPeliTiedot();
        poistakaikki();
    }
    aloitaLevel();
    run(2200);
    EXPECT_FALSE(level.norsu);
    // Six events come from the builds in the loop and three from the entry that waits during the
    // 2200 ms, nine in all.
    EXPECT_EQ(events, std::vector<std::string>(6 + 3, "LevelStart Episode 1 Level 2"));
    services().advertising.report({.phase = "shown"});
    run(500);
    EXPECT_TRUE(level.norsu);
}

TEST_F(Entry, TheWeatherNoticeComesAtAFreshEntryOnly) {
    start(7, 4);
    EXPECT_FALSE(reads(menuText(31)));
    restart();
    enter(7, 3);
    EXPECT_TRUE(reads(menuText(31)));
    // Cleared by hand, so the last check sees only what the loss brings up and not the notice left
    // from the entry.
    display().overlay()->clear();
    pressPlay();
    level.aika = 0;
    waitForButtons();
    EXPECT_FALSE(reads(menuText(31)));
}

TEST_F(Entry, AFullSizeLevelTurnsTheZoomOffForItselfAlone) {
    store().write(chapterKey(1, 1), 9);
    // The condition limits the change to level 6; the level reached through the next button keeps
    // its own value.
    extras = [] { level.z = game.mlevel == 6 ? 1 : level.z; };
    enter(1, 6);
    EXPECT_TRUE(settings.a1);
    tapPicture("levelseuraava");
    run(2000);
    EXPECT_DOUBLE_EQ(layers.runkoGroup->scale().x, 1.2);
}

TEST_F(Entry, IconsStandInACentredRow) {
    extras = [] { level.plaani = game.tuplamatch ? "qPQ" : "2P"; };
    enter(1, 5);
    EXPECT_TRUE(reads("2 X"));
    EXPECT_TRUE(isNear(shown("lahjat")->position(), {759.97, 320}));
    restart();
    enter(1, 31);
    // The three icons stand 213.28 apart around the middle at 640. The negative horizontal scale
    // checked below means the right-hand one is mirrored.
    EXPECT_TRUE(isNear(shown("norsu1")->position(), {426.72, 360}));
    EXPECT_TRUE(isNear(shown("lahjat")->position(), {640, 360}));
    EXPECT_TRUE(isNear(shown("norsu3")->position(), {853.28, 360}));
    EXPECT_LT(shown("norsu3")->scale().x, 0);
}

} // namespace
} // namespace ronkoland
