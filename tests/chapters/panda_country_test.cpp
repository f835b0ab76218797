/*
 * Compares chapter 3's levels with tables of expected values. Most of the tests only define a
 * level and read the shared level and layers as they were built, with no time run. The duel goals
 * are the exception: their levels are entered for two and started, because things have to move
 * before it can be seen whether they get in.
 */
#include "chapters/chapters.hpp"
#include "harness/screens.hpp"
#include "support/game_test.hpp"

// The panda country: what each of its levels shows and plays, the slick shelf of the cliff, and the goals of its
// duels, which nobody can reach.

namespace ronkoland {
namespace {

constexpr int kChapter = 3;

struct Scene {
    int level;
    std::string background;
    bool mirrored;
    std::string track;
};

class PandaCountry : public GameTest {
protected:
    static void define(int levelNumber) { defineLevelOf(kChapter, levelNumber); }
};

class Scenes : public PandaCountry, public testing::WithParamInterface<Scene> {};

TEST_P(Scenes, HaveTheirBackgroundTrackAndAGravityThatGoesWithTheTurn) {
    const Scene& wanted = GetParam();
    define(wanted.level);
    EXPECT_EQ(level.taustakuva, wanted.background);
    EXPECT_EQ(level.kaannatausta, wanted.mirrored);
    EXPECT_TRUE(level.pelimusa);
    EXPECT_EQ(level.pelimusatiedosto, wanted.track);
    // The wanted gravity follows from the level's own turn: 9.8 along x when okulma is -90, and
    // 9.8 along y at any other angle.
    EXPECT_TRUE(isNear(level.gravity(), level.okulma == -90 ? Vec2{9.8, 0} : Vec2{0, 9.8})) << level.okulma;
}

const std::string kCalm = "TaustaKiina.mp3";
const std::string kWindy = "TaustaTuuli.mp3";

// The background doesn't settle the track: levels 10 and 32 both show kiina2, but only the first
// has the windy one. The test names are made from the level numbers, so a number may stand here
// only once.
INSTANTIATE_TEST_SUITE_P(Levels, Scenes,
                         testing::Values(Scene{1, "kiina1", true, kCalm}, Scene{2, "kiina1", false, kCalm},
                                         Scene{3, "kiina1", false, kCalm}, Scene{4, "kiina1", true, kCalm},
                                         Scene{5, "kiina1", false, kCalm}, Scene{6, "kiina4", true, kCalm},
                                         Scene{7, "kiina4", false, kCalm}, Scene{8, "kiina1", true, kCalm},
                                         Scene{9, "kiina1", false, kCalm}, Scene{10, "kiina2", true, kWindy},
                                         Scene{11, "kiina2", true, kWindy}, Scene{12, "kiina2", false, kWindy},
                                         Scene{13, "temppeli", false, kWindy}, Scene{14, "vuoristo", false, kWindy},
                                         Scene{15, "luola1", false, kWindy}, Scene{31, "kiina1", false, kCalm},
                                         Scene{32, "kiina2", false, kCalm}, Scene{41, "kiina1", false, kCalm},
                                         Scene{42, "kiina2", false, kCalm}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(PandaCountry, ANumberWithoutALevelBuildsNothingButKeepsTheChaptersLook) {
    // The first numbers past the levels that end at 15, and past 31 and 32. restart() comes first
    // so that nothing read here is left from the pass before.
    for (const int number : {16, 33}) {
        restart();
        define(number);
        EXPECT_FALSE(level.norsu) << number;
        EXPECT_EQ(level.taustakuva, "kiina2") << number;
        EXPECT_EQ(level.pelimusatiedosto, kCalm) << number;
    }
}

TEST_F(PandaCountry, OnlyTheCliffsShelfIsSlick) {
    define(10);
    std::vector<double> frictions;
    for (const NodeHandle layer : layers.world()) {
        for (const Object ground : objectsOf(layer, "maa")) {
            const double friction = ground->body().fixtures().front().material.friction;
            EXPECT_NEAR(friction, ground->nro == 6 ? 0.1 : 0.7, 1e-6) << "kind " << ground->nro;
            frictions.push_back(friction);
        }
    }
    // Without this count the test would pass on a level where no ground was found.
    EXPECT_EQ(frictions.size(), 3U);
}

class DuelGoals : public PandaCountry, public testing::WithParamInterface<int> {};

// A load flung at the goal from every side, as a hero who leaves the arena might come at it, never gets in.
TEST_P(DuelGoals, CannotBeReachedFromAnySide) {
    enterLevel({kChapter, GetParam()}, 2);
    ASSERT_TRUE(startPlaying(*app));
    // An empty list means that no side let the load in; comparing whole lists shows which sides
    // did on failure.
    EXPECT_EQ(sidesIntoTheGoal(), std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Matches, DuelGoals, testing::Values(41, 42));

} // namespace
} // namespace ronkoland
