/*
 * Enters levels of chapter 1 and checks their teaching aids against what the world holds as time
 * is run forward. The fixture's helpers enter a level and start play; the tests then advance the
 * clock with run() and read the shared level, layers and play. A test that goes through several
 * levels clears up between them with restart() or poistakaikki(), since its searches would
 * otherwise count what the level before had left. The last tests hand two levels to the pilot on
 * impulse steering.
 */
#include <algorithm>

#include "core/texts.hpp"
#include "flow/level/teardown.hpp"
#include "harness/screens.hpp"
#include "harness/trials.hpp"
#include "support/game_test.hpp"

// What the jungle teaches with: guide marks, the pause hint, the draining flood. And that the pilot
// flies the other way of steering too.

namespace ronkoland {
namespace {

class Jungle : public GameTest {
protected:
    void playLevel(int levelNumber, int players = 1) {
        enterLevel({1, levelNumber}, players);
        ASSERT_TRUE(startPlaying(*app));
    }

    // Searched anew at each call, so a mark that has been removed drops out of the count.
    static std::vector<Object> guides() { return inTheWorld("nuoli"); }

    /// Something of a hero's, on the point.
    static void touchWithAHero(Vec2 point) {
        // A sensor body meets the mark without pushing it, and the norsu flag makes the circle
        // pass for a hero's.
        const Object part = newObject(layers.maailmaoliot, Shape::circle(20), point);
        part->addBody(BodyType::Dynamic, {.sensor = true});
        part->norsu = true;
    }
};

struct GuideCase {
    int level;
    std::size_t guides;
    double alpha;
};

class GuideMarks : public Jungle, public testing::WithParamInterface<GuideCase> {};

TEST_P(GuideMarks, FadeOnceAtAHerosTouchAndAreThenGone) {
    const auto [levelNumber, count, alpha] = GetParam();
    playLevel(levelNumber);
    std::vector<Object> marks = guides();
    ASSERT_EQ(marks.size(), count);
    // The handle turns false once its object is removed, which is how the end of the fade is seen
    // below.
    const Object mark = marks.front();
    EXPECT_DOUBLE_EQ(mark->alpha(), alpha);
    run(1000);
    EXPECT_DOUBLE_EQ(mark->alpha(), alpha) << "it waits for a hero";

    touchWithAHero(mark->position());
    run(400);
    ASSERT_TRUE(mark);
    EXPECT_GT(mark->alpha(), 0);
    EXPECT_LT(mark->alpha(), alpha);
    // Touched again in mid-fade, the mark must still be gone 900 ms after the first touch, so a
    // second touch may not hold the fade up.
    touchWithAHero(mark->position());
    run(500);
    EXPECT_FALSE(mark) << "a faded mark is removed";
    EXPECT_EQ(guides().size(), count - 1);
    // Each mark fades on its own. Where count is 1, as in levels 3 and 4, there is no other mark
    // to look at.
    for (const Object other : guides()) {
        EXPECT_DOUBLE_EQ(other->alpha(), alpha);
    }
}

// Rings round the bananas, then the arrows of the parcel, the monkey and the village.
INSTANTIATE_TEST_SUITE_P(Levels, GuideMarks,
                         testing::Values(GuideCase{2, 3, 0.3}, GuideCase{3, 1, 0.7}, GuideCase{4, 1, 0.7},
                                         GuideCase{5, 2, 0.5}));

TEST_F(Jungle, TheRingsRideWithTheirBananas) {
    playLevel(2);
    run(2000);
    const std::vector<Object> rings = guides();
    std::vector<double> worths;
    for (const Object banana : inTheWorld("bansku")) {
        // Pairs by nearness after two seconds of play, so a ring that stayed behind when its
        // banana moved would not be found.
        const auto ring = std::find_if(rings.begin(), rings.end(), [&](Object guide) {
            return distance(guide->position(), banana->position()) < 10;
        });
        EXPECT_NE(ring, rings.end()) << "a banana at " << banana->x() << ", " << banana->y() << " has no ring";
        worths.push_back(banana->bonuksia);
    }
    std::sort(worths.begin(), worths.end());
    EXPECT_EQ(worths, (std::vector<double>{1265, 1310, 1500}));
}

TEST_F(Jungle, TheChallengesObjectivesCarryTheirWorth) {
    // Kept in ascending order with repeats, because what the level carries is sorted before the
    // two are compared.
    const std::map<int, std::vector<double>> worths{
        {31, {1000, 1000, 1200, 1300, 1300, 1300, 1300, 2200, 2200}},
        {32, {800, 800, 800, 1300, 1400, 1400, 1400, 1400, 1600}},
    };
    for (const auto& [levelNumber, wanted] : worths) {
        enterLevel({1, levelNumber}, 2);
        std::vector<double> carried;
        for (const NodeHandle layer : layers.world()) {
            for (const Object object : objectsOf(layer)) {
                if (object->maali == Objective::Deliver && !object->norsu) {
                    EXPECT_TRUE(object->bonus);
                    carried.push_back(object->bonuksia);
                }
            }
        }
        std::sort(carried.begin(), carried.end());
        EXPECT_EQ(carried, wanted) << "level " << levelNumber;
        poistakaikki();
    }
}

struct HintCase {
    const char* platform;
    // A pointer to member, so the layer is read from layers when the test checks it, not when the
    // cases are made.
    NodeHandle Layers::*layer;
    Vec2 sign;
    Color text;
};

class PauseHint : public Jungle, public testing::WithParamInterface<HintCase> {};

TEST_P(PauseHint, StandsBesideTheClockUntilTheLevelEnds) {
    const auto [platform, layer, sign, colour] = GetParam();
    for (const int levelNumber : {1, 2, 3, 4}) {
        restart();
        services().device.platformName = platform;
        playLevel(levelNumber);
        const NodeHandle hint = findText(menuText(72));
        // Levels 1 to 3 must show the hint and level 4 must not, so the comparison fails either
        // way round.
        ASSERT_EQ(bool{hint}, levelNumber < 4) << "level " << levelNumber;
        if (!hint) {
            continue;
        }
        EXPECT_EQ(hint->parent(), layers.*layer);
        EXPECT_EQ(hint->tint(), colour);
        const NodeHandle board = findPicture("ohjekyltti_1");
        ASSERT_TRUE(board);
        EXPECT_EQ(board->parent(), layers.*layer);
        EXPECT_TRUE(isNear(board->position(), sign));
        run(3000);
        EXPECT_TRUE(findText(menuText(72))) << "it stays up";
        poistakaikki();
        EXPECT_FALSE(findText(menuText(72)));
        EXPECT_FALSE(findPicture("ohjekyltti_1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, PauseHint,
                         testing::Values(HintCase{"Win", &Layers::pelitekstit, {200, 50}, kWhite},
                                         HintCase{"Mac OS X", &Layers::letterbox, {800, -50}, kBlack}));

TEST_F(Jungle, TheFloodDrainsOnlyWhilePlayGoesOn) {
    enterLevel({1, 12}, 1);
    const Object flood = inTheWorld("vesi").front();
    const double full = flood->x();
    run(2000);
    EXPECT_EQ(flood->x(), full) << "not behind the card";

    ASSERT_TRUE(startPlaying(*app));
    const double started = flood->x();
    run(3000);
    // 3000 ms hold ten steps of three units, so 30 in all; the tolerance of 3.1 lets one step fall
    // just inside or outside the run.
    EXPECT_NEAR(flood->x() - started, 30, 3.1) << "three units every 300 ms, towards the drain";

    play.paussi = true;
    const double paused = flood->x();
    run(2000);
    EXPECT_EQ(flood->x(), paused);
}

TEST_F(Jungle, TwoPlayersFindAPerchBelowTheSecondHeroInTheMonkeyLevel) {
    for (const int players : {1, 2}) {
        enterLevel({1, 4}, players);
        const std::vector<Object> perches = inTheWorld("bambu");
        ASSERT_EQ(perches.size(), players == 2 ? 1U : 0U);
        if (players == 2) {
            const Vec2 below = perches.front()->position() - level.norsu2->position();
            // y grows downwards, so a positive difference puts the perch under the hero.
            EXPECT_GT(below.y, 0);
            EXPECT_LT(below.length(), 80);
            EXPECT_EQ(perches.front()->body().type(), BodyType::Static);
        }
        poistakaikki();
    }
}

/// Heroes on impulse steering, as some levels build them.
class ImpulseSteering : public Jungle, public testing::WithParamInterface<int> {};

TEST_P(ImpulseSteering, IsFlownToo) {
    for (const int players : {1, 2}) {
        // A fixed seed for each flight, so one that fails can be flown again the same way.
        restart({.seed = 1, .title = false});
        const Verdict verdict = tryFlight(*app, {1, GetParam()}, {.players = players, .impulse = true});
        EXPECT_TRUE(verdict.passed) << players << " players: " << verdict.text;
    }
}

// Upright and turned.
INSTANTIATE_TEST_SUITE_P(Levels, ImpulseSteering, testing::Values(3, 7));

} // namespace
} // namespace ronkoland
