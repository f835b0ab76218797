/*
 * Takes one long walk through the menus for each pair of language and screen shape, and calls
 * check() on every screen it stops at. The steps depend on each other: a press that leads nowhere
 * leaves the rest of the walk on the wrong screen. Progress is written to the store just before
 * the page that shows it is opened.
 */
#include "core/saved_data.hpp"
#include "flow/menus/menu_fixture.hpp"
#include "flow/menus/router.hpp"
#include "flow/menus/title.hpp"

namespace ronkoland {
namespace {

/// Walks through every screen, so that a picture or a text that a language lacks is found.
/// With RONKOLAND_SHOTS it saves them all to be looked at.
class EveryMenu : public MenuTest, public testing::WithParamInterface<std::tuple<Language, bool>> {
protected:
    // The restart comes first because the language is set in the game that it starts, and
    // nimisetti() follows the language it is to use. The two sizes are 16:9 and 4:3.
    EveryMenu() {
        const auto [language, wide] = GetParam();
        restart({.screenSize = wide ? Vec2{1280, 720} : Vec2{1024, 768}, .title = false});
        app->screen();
        settings.kieli = language;
        nimisetti();
    }

    void check(const std::string& screen) {
        SCOPED_TRACE(screen);
        checkTexts(stage());
        shoot(fmt::format("{}-{}-{}", screen, languageName(), std::get<bool>(GetParam()) ? "wide" : "narrow"));
    }

private:
    // Visits hidden nodes too, as alpha is not looked at. Texts must be non-empty and fit between
    // the left and right edges; their height is not checked.
    static void checkTexts(NodeHandle node) {
        if (std::holds_alternative<Text>(node->look())) {
            EXPECT_NE(node->text(), "");
            EXPECT_GE(node->screenBounds().topLeft.x, 0) << node->text();
            EXPECT_LE(node->screenBounds().bottomRight().x, kContentSize.x) << node->text();
        }
        for (const NodeHandle child : node->children()) {
            checkTexts(child);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, EveryMenu,
                         testing::Combine(testing::Values(Language::English, Language::Finnish, Language::Svenska,
                                                          Language::German, Language::French),
                                          testing::Bool()),
                         [](const auto& each) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, hence the underscore here where the shots use hyphens.
                             // Five languages and two shapes give ten runs.
                             return fmt::format("{}_{}", languageName(std::get<Language>(each.param)),
                                                std::get<bool>(each.param) ? "wide" : "narrow");
                         });

TEST_P(EveryMenu, HasItsPicturesAndTextsOnTheScreen) {
    run(300);
    check("title");
    choose(kGirl);
    check("greeting");
    choose(kGoOn);
    run(1000);
    check("poster");
    choose(kCentre);
    run(1000);
    check("chapters");
    choose("viikko_more");
    run(6500);
    check("specials");
    choose(kSettings);
    check("settings");
    choose({320, 680});
    check("reset");
    // Cancels the reset, so the walk goes on from the settings.
    choose({803, 490});
    choose(kPanelBack);
    choose(kCredits);
    check("credits");
    choose(kPanelBack);

    game.tuplapeli = true;
    for (const int chapter : {1, 2, 3, 4, 5, 6, 7, 101, 102}) {
        // Gives the chapters different progress: chapter 7 gets 14, and 101 gets 2.
        store().write(chapterKey(2, chapter), chapter % 100 * 2);
        closeMenuPage();
        open(MenuPage::Levels, chapter);
        check(fmt::format("levels-{}", chapter));
    }
    choose(kBack);
    check("two-players");
    store().write(challengeKey(1, 1), 1);
    choose("challenge-linkki");
    check("challenges");
}

} // namespace
} // namespace ronkoland
