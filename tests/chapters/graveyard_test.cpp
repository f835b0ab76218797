#include <array>
#include <map>
#include <set>

#include "chapters/chapters.hpp"
#include "core/shredding.hpp"
#include "harness/screens.hpp"
#include "support/game_test.hpp"

// The zombie episode's own rules, whatever the layouts: the dark, foggy graveyard without a track of its own; who the
// zombies are after and whom they bite; what each zombie is worth in the races for points; and the death matches'
// goal, which never opens.

namespace ronkoland {
namespace {

constexpr int kEpisode = 101;
constexpr std::array kBuilt{1, 2, 3, 4, 6, 31, 32, 41, 42};

class Graveyard : public GameTest {
protected:
    void playLevel(int levelNumber, int players) {
        enterLevel({kEpisode, levelNumber}, players);
        ASSERT_TRUE(startPlaying(*app));
    }

    static std::vector<Object> creatures() { return objectsOf(layers.elukatGroup); }
};

TEST_F(Graveyard, IsDarkMirroredWhereItSaysAndHasNoTrackOfItsOwn) {
    for (const int number : kBuilt) {
        SCOPED_TRACE(number);
        restart();
        defineLevelOf(kEpisode, number);
        EXPECT_EQ(level.taustakuva, "zombie");
        EXPECT_TRUE(level.taustaTummaksi);
        EXPECT_EQ(level.kaannatausta, number == 2 || number == 31 || number == 32);
        EXPECT_TRUE(level.onZombeja);
        EXPECT_FALSE(level.pelimusa);
    }
}

// The heroes are the baits, the second only when there is one; the animals to keep alive are bitten as the heroes are.
TEST_F(Graveyard, MakesBaitsOfTheHeroesAndMarksTheAnimalsToKeepAlive) {
    for (const int number : kBuilt) {
        for (const int players : {1, 2}) {
            if (number > 30 && players == 1) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "level " << number << ", " << players << " players");
            restart();
            ASSERT_NO_FATAL_FAILURE(playLevel(number, players));
            ASSERT_TRUE(level.norsu);
            EXPECT_EQ(level.syotti1, level.norsu);
            EXPECT_TRUE(level.norsu->zombiSyotti);
            if (players == 2) {
                EXPECT_EQ(level.syotti2, level.norsu2);
                EXPECT_TRUE(level.norsu2->zombiSyotti);
            } else {
                EXPECT_FALSE(level.syotti2);
            }
            for (const Object creature : creatures()) {
                if (creature->maali == Objective::Protect) {
                    EXPECT_TRUE(creature->zombiSyotti) << creature->myName.text();
                }
                if (creature->onZombi) {
                    EXPECT_EQ(creature->maali, number > 40 ? Objective::None : Objective::Destroy);
                }
            }
        }
    }
}

TEST_F(Graveyard, PaysForEachZombieInTheRacesByItsSize) {
    using Worths = std::multiset<std::pair<double, double>>;
    const std::map<int, Worths> wanted{
        {31, {{1.1, 1000}, {1.2, 1200}, {1.3, 1400}, {1.4, 1600}, {1.5, 1800}, {1.6, 2000}, {1.3, 1400}}},
        {32, {{1.3, 1000}, {1.5, 1500}, {1.4, 1300}, {1.5, 1500}, {1.6, 1700}, {1.5, 1500}, {1.4, 1300}}},
    };
    for (const auto& [number, worths] : wanted) {
        SCOPED_TRACE(number);
        restart();
        ASSERT_NO_FATAL_FAILURE(playLevel(number, 2));
        Worths paid;
        for (const Object creature : creatures()) {
            if (creature->onZombi) {
                EXPECT_TRUE(creature->bonus);
                paid.insert({creature->skaala, creature->bonuksia});
            }
        }
        EXPECT_EQ(paid, worths);
    }
}

// Every zombie gone still leaves the death match's goal shut, where nobody could reach it anyway.
TEST_F(Graveyard, KeepsTheDeathMatchGoalShutWhateverHappensToTheZombies) {
    for (const int number : {41, 42}) {
        SCOPED_TRACE(number);
        restart();
        ASSERT_NO_FATAL_FAILURE(playLevel(number, 2));
        EXPECT_EQ(level.maali->vaihe, GoalPhase::Closed);
        EXPECT_GT(level.tavoite, 0);
        for (const Object creature : creatures()) {
            if (creature->onZombi) {
                tearApart(creature);
            }
        }
        run(3000);
        EXPECT_EQ(level.kotiutukset, 0);
        EXPECT_EQ(level.maali->vaihe, GoalPhase::Closed);
    }
}

} // namespace
} // namespace ronkoland
