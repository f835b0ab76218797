/*
 * Defines each level of chapter 7 and compares it with its row in a table, without starting play.
 * The row's gravity carries two things, the weight of the rain and the way the level is turned,
 * and the turn decides on which axis the wind is looked for. A last test defines some of the rainy
 * levels again under another setting and wants the same weights.
 */
#include <optional>

#include "chapters/chapters.hpp"
#include "support/game_test.hpp"

// The night of the storm: what each level shows and plays, how heavy its rain makes it, how its wind blows and
// whether lightning comes with it, and which levels steer by impulse.

namespace ronkoland {
namespace {

constexpr int kChapter = 7;

// The start needn't lie between the other two: level 11 starts at -3 with both bounds at 0.
struct Wind {
    double start;
    double least;
    double most;
};

struct Storm {
    int level;
    std::string background;
    std::string track;
    Vec2 gravity;             ///< After the rain's weight.
    std::optional<Wind> wind; ///< Across the gravity: along x in an upright level, along y in a turned one.
    // Checked against both tuuleeko and teeSalamoita, and independent of the wind: levels 4 and 31
    // have lightning but no wind value.
    bool lightning;
    bool impulse;
};

class StormNight : public GameTest {
protected:
    static void define(int levelNumber) { defineLevelOf(kChapter, levelNumber); }
};

class Storms : public StormNight, public testing::WithParamInterface<Storm> {};

void expectWind(const std::optional<double>& wind, double least, double most, const std::optional<Wind>& wanted) {
    // Ends the helper on a mismatch, so *wind below is read only when there is a value. When no
    // wind is wanted, least and most aren't looked at.
    ASSERT_EQ(wind.has_value(), wanted.has_value());
    if (wanted) {
        EXPECT_EQ(*wind, wanted->start);
        EXPECT_EQ(least, wanted->least);
        EXPECT_EQ(most, wanted->most);
    }
}

TEST_P(Storms, ShowPlayAndBlowAsTheirLevelAsks) {
    const Storm& wanted = GetParam();
    define(wanted.level);
    EXPECT_EQ(level.taustakuva, wanted.background);
    EXPECT_TRUE(level.pelimusa);
    EXPECT_EQ(level.pelimusatiedosto, wanted.track);
    EXPECT_TRUE(isNear(level.gravity(), wanted.gravity, 1e-9));

    const bool turned = level.okulma == -90;
    // The table has no column for the turn: gravity along x stands for a turned level, as in level
    // 6 with {13.72, 0}.
    EXPECT_EQ(turned, wanted.gravity.x > 0);
    // The wind always blows across the gravity; the other axis has none.
    expectWind(turned ? level.tuuleey : level.tuuleex, turned ? level.tuuleeyMin : level.tuuleexMin,
               turned ? level.tuuleeyMax : level.tuuleexMax, wanted.wind);
    // Tests for the presence of a value, so even a wind of 0 on this axis would fail.
    EXPECT_FALSE(turned ? level.tuuleex : level.tuuleey);
    EXPECT_EQ(level.tuuleeko, wanted.lightning);
    EXPECT_EQ(level.teeSalamoita, wanted.lightning);

    ASSERT_TRUE(level.norsu);
    EXPECT_EQ(level.norsu->ohjaus > 0, wanted.impulse);
}

const std::string kCalm = "TaustaRauhallinen.mp3";
const std::string kRain = "TaustaSade.mp3";
const std::string kGale = "TaustaTuuli.mp3";
// Gravity without rain; the table multiplies it, so level 3's 1.5 makes {0, 14.7}. The track is no
// guide to the weight: level 7 has the calm one and still a factor of 1.3.
constexpr Vec2 kDown{0, 9.8};
constexpr Vec2 kRight{9.8, 0};

INSTANTIATE_TEST_SUITE_P(Levels, Storms,
                         testing::Values(Storm{1, "arskalasku", kCalm, kDown, {}, false, false},
                                         Storm{2, "arskalasku", kCalm, kDown, {}, false, false},
                                         Storm{3, "tahdet1", kRain, kDown * 1.5, {}, false, true},
                                         Storm{4, "tahdet2", kRain, kRight * 1.5, {}, true, true},
                                         Storm{5, "tahdet2", kGale, kRight, Wind{3, -5, 5}, true, true},
                                         Storm{6, "tahdet2", kGale, kRight * 1.4, Wind{3, -10, 10}, true, true},
                                         Storm{7, "tahdet2", kCalm, kRight * 1.3, {}, false, true},
                                         Storm{8, "tahdet1", kGale, kDown * 1.4, Wind{-3, -8, 8}, true, true},
                                         Storm{9, "tahdet2", kGale, kRight * 1.4, Wind{3, -6, 6}, true, true},
                                         Storm{10, "tahdet1", kGale, kDown * 1.3, Wind{-3, -7, 7}, true, true},
                                         Storm{11, "tahdet1", kCalm, kDown, Wind{-3, 0, 0}, true, true},
                                         Storm{12, "tahdet1", kGale, kDown, Wind{-3, -6, 2}, true, true},
                                         Storm{13, "tahdet2", kGale, kRight, Wind{3, -5, 5}, true, true},
                                         Storm{14, "tahdet2", kGale, kRight, Wind{3, -6, 6}, true, true},
                                         Storm{15, "arskalasku", kGale, kDown, Wind{-3, -5, 3}, true, false},
                                         Storm{31, "tahdet1", kRain, kDown * 1.4, {}, true, true},
                                         Storm{32, "tahdet1", kRain, kDown * 1.4, {}, true, true},
                                         Storm{41, "tahdet1", kRain, kDown * 1.4, {}, true, true},
                                         Storm{42, "tahdet1", kRain, kDown * 1.4, {}, true, true}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(StormNight, RainKeepsItsWeightWhenTheWeatherIsSwitchedOff) {
    for (const auto& [number, weight] : {std::pair{3, 1.5}, {6, 1.4}, {7, 1.3}, {42, 1.4}}) {
        restart();
        // Set after restart() and before define(), so that the level is built under it.
        settings.a2 = true;
        define(number);
        // Gravity lies along one axis, so the sum is its strength either way: 14.7 for upright
        // level 3, 13.72 for turned level 6.
        EXPECT_NEAR(level.gravity().x + level.gravity().y, 9.8 * weight, 1e-9) << number;
    }
}

} // namespace
} // namespace ronkoland
