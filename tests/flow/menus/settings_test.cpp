/*
 * Opens the settings, the credits and the instructions from the menu pages, and checks that they
 * return to where they came from, keep their choices over a restart and ignore presses that come
 * too soon. The panels are pressed at fixed points, since many of their buttons are texts. Tests
 * that restart with a folder read back what the run before it saved there.
 */
#include "core/saved_data.hpp"
#include "flow/links.hpp"
#include "flow/menus/menu_fixture.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kSelectPlayers{320, 380};
constexpr Vec2 kInstructions{320, 480};
constexpr Vec2 kOptions{320, 580};
constexpr Vec2 kResetAll{320, 680};

using PanelScreens = MenuTest;

TEST_F(PanelScreens, ReturnToThePageThatOpenedThemByTheFirstPress) {
    open(MenuPage::Levels, 101);
    for (const bool fromLevels : {true, false}) {
        for (const Vec2 button : {kSettings, kCredits}) {
            choose(button);
            ASSERT_TRUE(reads(button == kSettings ? "Game Version: 1.5" : "Ronkoland"));
            // The first press already leads back. The rest hit the places of other buttons while
            // the panel is leaving, and must not open the title, the options or the reset
            // question.
            for (const Vec2 press : {kPanelBack, kPanelBack, kSelectPlayers, kOptions, kResetAll}) {
                app->tap(press);
            }
            run(1600);
            EXPECT_TRUE(fromLevels ? atLevelsOf(101) : atChapters());
            EXPECT_FALSE(atTitle() || reads("Back to Menu") || reads("Reset All?") || reads("ON"));
        }
        // The first round ends by going back to the chapters, where the second one starts; the
        // second ends in the settings, ready for the press after the loop.
        choose(fromLevels ? kBack : kSettings);
    }
    choose(kSelectPlayers);
    EXPECT_TRUE(atTitle());
}

TEST_F(PanelScreens, TheInstructionsCoverTheSettingsUntilTheirLastPageCloses) {
    open(MenuPage::Chapters);
    choose(kSettings);
    choose(kInstructions);
    for (const char* page : {" 1/3", " 2/3", " 3/3"}) {
        // Presses the back button of the settings through the instructions. It must not get
        // through, so the same page still shows.
        choose(kPanelBack);
        EXPECT_TRUE(reads(menuText(33) + page));
        choose(kPageArrow);
    }
    choose(kPanelBack);
    EXPECT_TRUE(atChapters());
}

TEST_F(PanelScreens, SoundAndOptionsSurviveARestart) {
    const TemporaryFolder data;
    restart({.dataFolder = data.path(), .title = false});
    open(MenuPage::Chapters);
    choose(kSound);
    run(500);
    EXPECT_TRUE(shown("pausaani2") && !shown("pausaani1"));
    EXPECT_EQ(audio().volume(1), 0);
    choose(kSettings);
    choose(kOptions);
    for (const int y : {350, 450, 550, 650}) {
        app->tap({920, y});
    }

    restart({.dataFolder = data.path(), .title = true});
    EXPECT_TRUE(!settings.sound && settings.volyymi == 0);
    EXPECT_TRUE(settings.a1 && settings.a2 && settings.a3 && settings.a4 == 2);
    // Called directly because open() would run for a second, and a slide would be over before the
    // position is read.
    valikkosetti(MenuPage::Chapters);
    EXPECT_EQ(pagePosition(), Vec2(0, 50)); // It does not slide in.
}

TEST_F(PanelScreens, ResetAllAsksFirstAndThenLeadsToTheTitle) {
    constexpr Vec2 kOk{497, 490};
    constexpr Vec2 kCancel{803, 490};
    store().write(chapterKey(1, 2), 5);
    open(MenuPage::Levels, 2);
    choose(kSound);
    choose(kSettings);
    choose(kResetAll);
    ASSERT_TRUE(reads("Reset All?"));
    choose(kCancel);
    EXPECT_FALSE(reads("Reset All?"));
    EXPECT_EQ(store().readInt(chapterKey(1, 2)), 5);

    choose(kResetAll);
    choose(kOk);
    EXPECT_TRUE(reads(menuText(25)) && !settings.sound);
    // Loads the file again, so that the zero below shows that the reset was saved and not just
    // made in memory.
    store().load();
    EXPECT_EQ(store().readInt(chapterKey(1, 2)), 0);
    choose(kPanelBack);
    EXPECT_TRUE(atTitle() && settings.sound);
}

TEST_F(PanelScreens, TheCreditsShowOnlyLinksThatExistAndOpenEachOnceInFourSeconds) {
    constexpr Vec2 kPanel{933, 375};
    std::vector<std::string> opened;
    // Reports success, so the app's address is enough and the web's is not tried after it.
    services().addressOpener = [&](const std::string& address) { return opened.push_back(address), true; };
    open(MenuPage::Chapters);
    choose(kCredits);
    EXPECT_FALSE(shown("facebook") || reads("Internet:"));
    choose(kPanelBack);

    publisher().webAddress = "https://example.org";
    publisher().socialAppAddress = "app";
    publisher().socialWebAddress = "web";
    choose(kCredits);
    EXPECT_TRUE(reads("example.org"));
    app->tap(kPanel);
    tapPicture("facebook");
    tapPicture("puhekupla");
    choose(kPanelBack);
    choose(kCredits);
    // This comes 3.2 s after the first press on the panel, as two choose() calls of 1.6 s lie
    // between, and is ignored even though the credits were closed and opened again. The press
    // after it comes at 4.8 s and opens the address once more.
    choose(kPanel);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org", "app"}));
    app->tap(kPanel);
    EXPECT_EQ(opened.size(), 3);
}

} // namespace
} // namespace ronkoland
