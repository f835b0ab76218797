/*
 * Walks through the cards and instruction pages and measures where their texts land on the screen.
 * Each Layout test runs ten times, for five languages at two widths, and ends its steps in check,
 * which takes a picture and then compares the letters with the ground picture and with each other.
 * The last test uses the plain LevelTest and only builds and shoots the icon rows, with no
 * expectation of its own.
 */
#include <algorithm>

#include "core/texts.hpp"
#include "flow/instructions/overlay.hpp"
#include "flow/level_fixture.hpp"

namespace ronkoland {
namespace {

/// Goes through every card and page in one language. With RONKOLAND_SHOTS it saves each at 4:3 and 16:9.
class Layout : public LevelTest, public testing::WithParamInterface<std::tuple<Language, int>> {
protected:
    Layout() { begin(); }

    // Heights stay at 720, so width 960 gives 4:3 and 1280 gives 16:9. Cards calls this again for
    // its second pass, which therefore starts from a restarted game in the same language.
    void begin() {
        restart({.screenSize = {std::get<int>(GetParam()), 720}, .title = false});
        settings.kieli = std::get<Language>(GetParam());
        if (std::getenv("RONKOLAND_SHOTS") != nullptr) {
            app->screen();
        }
    }

    /// The layer's texts stay on the picture under them, and out of each other's way.
    void check(const std::string& name, NodeHandle layer, std::string_view ground) {
        shoot(fmt::format("{}-{}-{}", name, languageName(), std::get<int>(GetParam())));
        // An empty ground stands for the whole 1280 by 800 area, for texts that have no single
        // picture under them.
        const Rect area = ground.empty() ? Rect{{0, 0}, {1280, 800}} : shown(ground)->screenBounds();
        std::vector<Rect> taken;
        for (const NodeHandle node : layer->children()) {
            if (!std::holds_alternative<Text>(node->look()) || node->alpha() == 0 || node->text().empty()) {
                continue;
            }
            // A line's box is about twice as high as its letters.
            const Vec2 size = node->localBounds().size * Vec2{1, 0.5};
            // A box of 200 by 40 becomes 200 by 20 around the node's origin. All four corners are
            // transformed and enclosed again, so a turned or scaled text still gets an upright
            // rectangle.
            Polygon corners = Rect::around({}, size).corners();
            std::ranges::transform(corners, corners.begin(), node->screenTransform());
            const Rect letters = Rect::enclosing(corners);
            EXPECT_TRUE(area.contains(letters.topLeft) && area.contains(letters.bottomRight())) << node->text();
            for (const Rect other : taken) {
                // Two rectangles overlap when their centres are closer than half the summed sizes
                // on both axes. Widths of 100 and 60 make a test rectangle 160 wide, so centres
                // less than 80 apart collide if the heights do too.
                EXPECT_FALSE(Rect::around(other.centre(), other.size + letters.size).contains(letters.centre()))
                    << name << ": " << node->text();
            }
            // Added after the comparison, so a text never meets itself and each pair is tested
            // once.
            taken.push_back(letters);
        }
    }

    void checkCard(const std::string& name) { check(name, layers.pelitiedot, "peliinfo"); }
    // A failed ASSERT returns from this helper alone; the calling test goes on with its next step.
    void waitFor(std::string_view picture, double thenMs) {
        ASSERT_TRUE(app->runUntil([&] { return bool{shown(picture)}; }, 20'000)) << picture;
        run(thenMs);
    }
};

INSTANTIATE_TEST_SUITE_P(Every, Layout,
                         testing::Combine(testing::Values(Language::English, Language::Finnish, Language::Svenska,
                                                          Language::German, Language::French),
                                          testing::Values(960, 1280)),
                         [](const auto& each) {
                             return fmt::format("{}{}", languageName(std::get<0>(each.param)), std::get<1>(each.param));
                         });

TEST_P(Layout, Cards) {
    for (const bool turn : {false, true}) {
        const std::string way = turn ? "-turned" : "";
        turned = turn;
        begin();
        store().write("chapters_p1_ch_1", 3);
        enter(1, 3);
        checkCard("info" + way);
        pressPlay();
        run(1000);
        openPauseMenu();
        check("pause" + way, layers.pelitiedot, "");
        app->tap(kResumeButton);
        run(400);
        flyIntoGoal();
        play.points = 100'000;
        waitFor("levelsunlocked", 900);
        checkCard("unlock" + way);
        run(3000);
        checkCard("won" + way);
        pressPlay();
        // With the clock at 0 the next tick ends play, which spares the wait for a full countdown.
        level.aika = 0;
        waitFor("gameover", 1500);
        check("lost" + way, layers.pelitekstit, "");
    }
}

TEST_P(Layout, MatchCards) {
    extras = [] { level.plaani = "q+Q"; };
    enter(1, 31);
    checkCard("match");
    pressPlay();
    play.points = 12'500;
    play.points2 = -10'500;
    level.aika = 0;
    ASSERT_TRUE(app->runUntil([] { return reads("12500"); }, 20'000));
    checkCard("match-tally");
    waitFor("kieli/wins", 1500);
    checkCard("match-winner");
}

TEST_P(Layout, InstructionPages) {
    for (const int page : {1, 2, 3, 5, 6, 7, 8, 9}) {
        ohjeet(page, page != kStoryEndPage && page != kEatingPage && page != kPushingPage, page == kStoryEndPage);
        // Pages need different times before their texts are measured: 3000 ms for carrying, 2400
        // for flying and turning, 1900 for the rest.
        run(page == kCarryingPage ? 3000 : page == kFlyingPage || page == kTurningPage ? 2400 : 1900);
        check(fmt::format("page{}", page), layers.ohjejutut, "ohjepaperi");
    }
}

TEST_F(LevelTest, EveryObjectiveIconHasItsPicture) {
    for (const char* row : {"AabBC", "cdDeE", "fFgGh", "HiIjJ", "kLmMN", "npzZ?", "2P", "l"}) {
        restart();
        extras = [row] { level.plaani = row; };
        enter(1, 2);
        // The precision keeps two characters of the row, as in icons-Aa, which is enough to tell
        // these rows apart.
        shoot(fmt::format("icons-{:.2}", row));
    }
}

} // namespace
} // namespace ronkoland
