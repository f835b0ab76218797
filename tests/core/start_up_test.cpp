/*
 * Checks what surrounds the play itself: the dark margins of the screen, the wait for an advert,
 * the saved data, the texts and the gravity that follows a ball. The tests of saved data write a
 * file first and then restart the game on its folder, so the content passes through normal
 * loading. The text tests look up rows by table, number and current language, and the gravity
 * tests compare angles and vectors with worked values.
 */
#include <algorithm>

#include "core/gravity.hpp"
#include "core/saved_data.hpp"
#include "core/texts.hpp"
#include "core/texts/tables.hpp"
#include "platform/files.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using StartUpTest = GameTest;
using TextTest = GameTest;
using GravityTest = WorldTest;

TEST_F(StartUpTest, TheFrameDarkensTheMarginsAndLeavesTheDesignSpaceClear) {
    restart({.screenSize = {1300, 975}, .title = false});
    // The white sheet is larger than the screen, so black pixels can only come from the frame
    // drawn over it.
    newRoundedRect(layers.ohjejutut, kCentre, {3000, 3000}, 0);
    const Screenshot shot = app->screen().screenshot();
    // The edges of the clear area must fall between rows 86 and 89 and between 886 and 889, which
    // leaves room for rounding.
    for (const int y : {0, 86, 889, 974}) {
        EXPECT_EQ(shot.at(640, y), kBlack) << y;
    }
    EXPECT_EQ(shot.at(0, 89), kWhite);
    EXPECT_EQ(shot.at(1280, 886), kWhite);
}

TEST_F(StartUpTest, OnlyAnErrorOrAShownAdvertEndsTheWait) {
    struct Network : Advertising::Provider {
        void load(const std::string&) override { loaded = true; }
        bool isLoaded() const override { return loaded; }
        void show() override {}
        bool loaded = false;
    };
    Advertising& adverts = services().advertising;
    EXPECT_FALSE(adverts.isInterstitialLoaded());
    adverts.provider = std::make_unique<Network>();
    // "loaded" changes nothing, an error ends the wait but keeps the 4, and a shown advert ends
    // it, sets 0 and loads the next one. The shown one has to come last, because the fake provider
    // never goes back to not loaded.
    for (const Advertising::Report& report :
         {Advertising::Report{false, "loaded"}, {true, "shown"}, {false, "shown"}}) {
        game.mainosKaynnissa = true;
        game.mainosNoppa = 4;
        adverts.report(report);
        const bool shown = !report.isError && report.phase == "shown";
        EXPECT_EQ(game.mainosKaynnissa, report.phase == "loaded");
        EXPECT_EQ(game.mainosNoppa, shown ? 0 : 4);
        EXPECT_EQ(adverts.isInterstitialLoaded(), shown);
    }
}

class SavedDataTest : public GameTest {
protected:
    void startWith(std::string_view content) {
        replaceFile(path, content);
        restart({.dataFolder = folder.path(), .title = false});
    }

    // Has to stay above path, whose initialiser calls folder.path(): members are initialised in
    // the order of declaration.
    TemporaryFolder folder;
    std::string path = folder.path() + "/data.txt";
};

TEST_F(SavedDataTest, AResetWritesEveryDefaultAndKeepsUnknownKeys) {
    startWith("soundi=false~chapters_p2_ch_2=9~points_p1_ch_1_level_1=500~future=1~");
    ASSERT_TRUE(resetSavedData());
    std::string content;
    readFile(path, content);
    // Each entry ends in "~", so this counts 4361 defaults and the one unknown key. Keys that were
    // in the file already must be replaced, not added a second time.
    EXPECT_EQ(std::count(content.begin(), content.end(), '~'), 4361 + 1);
    for (const char* entry :
         {"versio=1.5~", "soundi=true~", "a4=1~", "chapters_p1_ch_1=1~", "chapters_p2_ch_102=1~", "chapters_p2_ch_2=0~",
          "points_p1_ch_1_level_1=0~", "points_p2_ch_150_level_20=0~", "match_ch_50_level_3=0~", "future=1~"}) {
        EXPECT_NE(content.find(entry), std::string::npos) << entry;
    }
}

TEST_F(SavedDataTest, AValueThatTheGameNeverWritesReadsAsItsDefault) {
    // The first five values are refused, for instance -3 becomes 0 and 1e9 becomes 7. The last
    // three are high but possible, and must be kept.
    startWith("a4=banana~viikkoja=1e9~chapters_p1_ch_1=0~chapters_p1_ch_2=-3~versio=1.2~"
              "chapters_p1_ch_3=16~chapters_p1_ch_4=20~points_p1_ch_1_level_1=48500~");
    const std::pair<const char*, const char*> expected[] = {
        {"a4", "1"},       {"viikkoja", "7"},          {"chapters_p1_ch_1", "1"},  {"chapters_p1_ch_2", "0"},
        {"versio", "1.5"}, {"chapters_p1_ch_3", "16"}, {"chapters_p1_ch_4", "20"}, {"points_p1_ch_1_level_1", "48500"}};
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(store().readText(key), value) << key;
    }
}

TEST_F(TextTest, AreLookedUpInTheCurrentLanguage) {
    EXPECT_EQ(tekstia("ohjekyltit", 5), "Teller");
    // The language is read at each lookup, so a change works without a restart.
    settings.kieli = Language::Svenska;
    EXPECT_EQ(tekstia("valikot", 12), "Rekord: ");
    settings.kieli = Language::German;
    EXPECT_EQ(tekstia("ohjekyltit", 5), " ");
    EXPECT_EQ(tekstia("valikot", 9999), "");
    EXPECT_EQ(tekstia("nothing", 1), "");
}

TEST_F(TextTest, NoNumberIsUsedTwiceOrLacksALanguage) {
    for (const TextTable table : {menuTexts(), signTexts()}) {
        // A new set for each table: a number may occur in both tables, but not twice in one.
        std::set<int> numbers;
        for (const TextRow& row : table) {
            EXPECT_TRUE(numbers.insert(row.number).second) << row.number;
            EXPECT_EQ(std::count(row.inLanguage.begin(), row.inLanguage.end(), ""), 0) << row.number;
        }
    }
}

TEST_F(GravityTest, GivesTheAngleOfAVector) {
    // The results are 0.058465 degrees off the right angles, which equals atan(0.01 / 9.8), and a
    // zero vector gives about -45 degrees. The tolerance is too small to hide either.
    const std::pair<Vec2, double> cases[] = {
        {{0, 9.8}, -0.058465}, {{9.8, 0}, -89.94153}, {{-9.8, 0}, 89.94153}, {{0, -9.8}, -179.94153}, {{}, -44.999995}};
    for (const auto& [gravity, angle] : cases) {
        EXPECT_NEAR(laskekulma(gravity.x, gravity.y), angle, 1e-5);
    }
}

TEST_F(GravityTest, FollowsTheBallInSectorsOfTenDegrees) {
    struct Case {
        double angle, turnedTo;
        Vec2 gravity;
    };
    const Object ball = box(kCentre);
    // Angles are brought back by one full turn at most: -30 becomes 330 and 365 becomes 5, but
    // -400 stops at -40 and 735 at 375. Those two expect the same gravity as the case of 50 just
    // before them.
    for (const Case each : {Case{-30, 330, {3, 7}},
                            {360, 360, {0, 10}},
                            {365, 5, {0, 10}},
                            {45, 45, {-4, 6}},
                            {50, 50, {-6, 4}},
                            {-400, -40, {-6, 4}},
                            {735, 375, {-6, 4}}}) {
        ball->body().setSpin(100);
        teeGraviKulmasta(each.angle, ball);
        EXPECT_EQ(ball->rotation(), each.turnedTo);
        EXPECT_EQ(physics().gravity(), each.gravity) << each.angle;
        // Each call cuts the spin to 30 percent, so it is set to 100 again before each case.
        EXPECT_NEAR(ball->body().spin(), 30, 1e-3);
    }
    for (int angle = 5; angle < 360; angle += 10) {
        teeGraviKulmasta(angle, ball);
        const Vec2 gravity = physics().gravity();
        // The two parts add up to 10 but the length varies: {-4, 6} is only 7.2 long. The
        // direction is therefore compared after dividing by the length.
        EXPECT_EQ(std::abs(gravity.x) + std::abs(gravity.y), 10) << angle;
        EXPECT_TRUE(isNear(gravity / gravity.length(), Vec2{0, 1}.rotated(angle), 0.25)) << angle;
    }
}

} // namespace
} // namespace ronkoland
