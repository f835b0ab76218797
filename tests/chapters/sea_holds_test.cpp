#include "chapters/chapters.hpp"
#include "harness/screens.hpp"
#include "support/game_test.hpp"

// The sea's drowned holds: which of their machines are driven and which swing free, and the strong floats of the loft,
// which rise hard and stay trapped under what holds them down.

namespace ronkoland {
namespace {

constexpr int kChapter = 6;

class SeaHolds : public GameTest {
protected:
    void play(int levelNumber) {
        enterLevel({kChapter, levelNumber}, 1);
        ASSERT_TRUE(startPlaying(*app));
    }
};

struct Driven {
    int level;
    Name name;
    int count;
    BodyType type;
};

class Machines : public SeaHolds, public testing::WithParamInterface<Driven> {};

TEST_P(Machines, AreDrivenOrSwingFreeAsTheirLevelHasThem) {
    const Driven& wanted = GetParam();
    play(wanted.level);
    const std::vector<Object> parts = inTheWorld(wanted.name);
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(wanted.count));
    for (const Object part : parts) {
        EXPECT_EQ(part->body().type(), wanted.type) << wanted.name.text() << " at " << part->x() << ", " << part->y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Machines,
    testing::Values(Driven{9, "polkky", 1, BodyType::Kinematic}, Driven{9, "sirkkeli", 1, BodyType::Dynamic},
                    Driven{13, "polkky", 2, BodyType::Dynamic}, Driven{13, "sirkkeli", 4, BodyType::Dynamic}),
    [](const auto& info) {
        return "Level" + std::to_string(info.param.level) + "_" + std::string(info.param.name.text());
    });

TEST_F(SeaHolds, TheLoftsFloatsRiseHardAndStayWhereTheyAreHeld) {
    play(12);
    const std::vector<Object> floats = inTheWorld("kookos");
    ASSERT_EQ(floats.size(), 8U);
    std::vector<Vec2> start;
    for (const Object coconut : floats) {
        start.push_back(coconut->position());
    }
    run(10000);
    // One that got loose would have shot up to the deck, hundreds of units above its trap.
    constexpr double kRoomInItsTrap = 80;
    for (std::size_t i = 0; i < floats.size(); ++i) {
        EXPECT_NEAR(floats[i]->body().gravityScale(), -5, 1e-9);
        EXPECT_LT((floats[i]->position() - start[i]).length(), kRoomInItsTrap)
            << "the float from " << start[i].x << ", " << start[i].y;
    }
}

// The chute's coins are cargo: shoved into the goal they score for the hero who shoved them last, and one eaten costs
// its eater half its worth and leaves too few to open the goal.
TEST_F(SeaHolds, TheChutesCoinsScoreForWhoeverShovesThemInAndCostTheirEater) {
    enterLevel({kChapter, 32}, 2);
    ASSERT_TRUE(startPlaying(*app));
    const std::vector<Object> coins = inTheWorld("kultaraha");
    ASSERT_EQ(coins.size(), 10U);
    const Vec2 goal = level.maali->position();

    const Object shoved = coins[0];
    const double shovedWorth = shoved->bonuksia;
    shoved->setPosition(level.norsu->position());
    run(100);
    shoved->setPosition(level.norsu2->position());
    run(100);
    shoved->setPosition(goal);
    run(1000);
    EXPECT_EQ(level.kotiutukset, 1);
    EXPECT_EQ(Vec2(ronkoland::play.points, ronkoland::play.points2), Vec2(0, shovedWorth));

    const Object eaten = coins[1];
    const double eatenWorth = eaten->bonuksia;
    eaten->setPosition(level.norsu->karsapaa->position());
    run(100);
    EXPECT_FALSE(eaten);
    EXPECT_EQ(Vec2(ronkoland::play.points, ronkoland::play.points2), Vec2(-eatenWorth / 2, shovedWorth));

    for (std::size_t i = 2; i < coins.size(); ++i) {
        coins[i]->setPosition(goal);
        run(1000);
    }
    EXPECT_EQ(level.kotiutukset, 9);
    EXPECT_EQ(level.maali->vaihe, GoalPhase::Closed);
    EXPECT_EQ(ronkoland::play.peliohi, PlayState::Playing);
}

} // namespace
} // namespace ronkoland
