/*
 * Drives the title menu with taps and swipes, then checks the outcome on screen, in the settings,
 * in the store and in the game state. The fixture restarts the app at the title and lets 300 ms
 * pass before a test body begins. A test goes from the choice of hero or number of players towards
 * the poster and the chapters, so the order of its taps matters.
 */
#include "flow/menus/menu_fixture.hpp"

namespace ronkoland {
namespace {

class TitleScreen : public MenuTest {
protected:
    TitleScreen() {
        restart({.title = true});
        run(300);
    }

    // Takes the height scale, since a mirrored picture has a negative x scale, as the bubble has
    // at (-1.8, 1.8).
    static double sizeOf(std::string_view hero) { return shown(hero)->scale().y; }
};

TEST_F(TitleScreen, LeadsThroughThePosterToTheChaptersOnceAHeroIsPicked) {
    choose(kGoOn);
    EXPECT_TRUE(reads("Choose Gender"));

    choose(kGirl);
    EXPECT_TRUE(reads("Hi there!") && !reads("Choose Gender"));
    app->tap(kGoOn);
    app->tap(kBoy); // Too late, like the two below.
    app->tap(kTwoPlayers);
    app->tap(kGoOn);
    run(1200);
    EXPECT_TRUE(settings.flikka && store().readBool("flikka") && !game.tuplapeli);
    EXPECT_EQ(heard("TaustaAlku"), 1);

    choose(kCentre); // The poster is still zooming.
    ASSERT_TRUE(shown("poster-norsu2") && shown("kuvat/norsu1"));
    EXPECT_EQ(shown("poster-title")->screenBounds().centre(), Vec2(640, 625));

    app->tap(kCentre);
    app->tap(kCentre);
    run(2600);
    EXPECT_TRUE(atChapters() && !shown("juliste"));
    choose(kBack); // One page was opened, so one press leaves none.
    EXPECT_TRUE(atTitle() && !atChapters() && !settings.flikka);
}

TEST_F(TitleScreen, TheBubbleTurnsToTheHeroUnderASlidingFinger) {
    // The second argument is an offset, so the finger slides from kBoy to kGirl.
    swipe(kBoy, kGirl - kBoy);
    run(400);
    EXPECT_TRUE(settings.flikka);
    EXPECT_EQ(shown("puhekupla")->scale(), Vec2(-1.8, 1.8));
    EXPECT_EQ(sizeOf("norsu3"), 1.6);
    EXPECT_EQ(sizeOf("norsu1"), 1);
}

TEST_F(TitleScreen, TwoPlayersAreExplainedOnceAndTheHighlightAgreesWithTheHero) {
    choose(kGirl);
    choose(kTwoPlayers);
    EXPECT_TRUE(game.tuplapeli && reads(menuText(71)) && !shown("puhekupla"));
    EXPECT_GT(sizeOf("norsu3"), sizeOf("norsu1"));
    choose(kPageArrow);

    choose(kOnePlayer);
    choose(kGoOn);
    EXPECT_TRUE(!game.tuplapeli && reads("Choose Gender"));

    choose(kTwoPlayers);
    // The explanation shown at the first choice must stay away now. The girl has been dropped by
    // this point too, so the sizes compare the other way round.
    EXPECT_FALSE(reads(menuText(71)) || settings.flikka);
    EXPECT_GT(sizeOf("norsu1"), sizeOf("norsu3"));
    choose(kGoOn);
    run(1000);
    EXPECT_GT(sizeOf("poster-norsu.png"), sizeOf("poster-norsu2.png"));
}

TEST_F(TitleScreen, EachFlagChangesTheTextsAtOnce) {
    for (const auto& [flag, prompt] : {std::pair{"Suomi", "Valitse hahmo"},
                                       {"Ruotsi", "Välj kön"},
                                       {"Ranska", "Choisir le sexe"},
                                       {"Saksa", "Auswählen"},
                                       {"Englanti", "Choose Gender"}}) {
        tapPicture(flag);
        EXPECT_TRUE(reads(prompt) && reads(menuText(24))) << flag;
    }
}

} // namespace
} // namespace ronkoland
