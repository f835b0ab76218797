#include <algorithm>

#include "chapters/chapters.hpp"
#include "core/blast.hpp"
#include "harness/screens.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

// The winter episode's own rules, whatever the layouts: the thick ice of the reindeer pond and of the tarn holds under
// a blast, where the ice of the presents' pond breaks; the swinging weight burns for ever; only the pond's race pays
// for presents; and the death matches' goals, open from the start, lie where nothing can get in.

namespace ronkoland {
namespace {

constexpr int kEpisode = 102;

class Winter : public GameTest {
protected:
    void playLevel(int levelNumber, int players = 1) {
        enterLevel({kEpisode, levelNumber}, players);
        ASSERT_TRUE(startPlaying(*app));
    }
};

TEST_F(Winter, OnlyTheThickIceHoldsUnderABlast) {
    for (const auto& [levelNumber, lidName, holds] :
         {std::tuple{8, "jaata2", true}, std::tuple{41, "jaata2", true}, std::tuple{1, "jaata1", false}}) {
        SCOPED_TRACE(levelNumber);
        restart();
        ASSERT_NO_FATAL_FAILURE(playLevel(levelNumber, levelNumber > 40 ? 2 : 1));
        const std::vector<Object> lids = inTheWorld(Name::from(lidName));
        ASSERT_EQ(lids.size(), 1U);
        const Object lid = lids.front();
        dynamiittiPum2(lid->position(), 2);
        run(300);
        EXPECT_EQ(bool{lid}, holds);
    }
}

TEST_F(Winter, OnlyThePondsRacePaysForPresents) {
    for (const auto& [levelNumber, total] : {std::pair{31, 9800.0}, std::pair{32, 0.0}}) {
        SCOPED_TRACE(levelNumber);
        restart();
        ASSERT_NO_FATAL_FAILURE(playLevel(levelNumber, 2));
        const std::vector<Object> presents = inTheWorld("lahja");
        ASSERT_EQ(presents.size(), 8U);
        double paid = 0;
        for (const Object present : presents) {
            EXPECT_EQ(present->bonus, total > 0);
            paid += present->bonus ? present->bonuksia : 0;
        }
        EXPECT_EQ(paid, total);
    }
}

TEST_F(Winter, TheSwingingWeightBurnsForEverAndSetsAlightWhatItTouches) {
    ASSERT_NO_FATAL_FAILURE(playLevel(42, 2));
    const auto isBurning = [](Object object) { return object && object->paloaika && !object->emitterinimi.empty(); };
    const std::vector<Object> slabs = inTheWorld("kivipaasi");
    const auto weight = std::ranges::find_if(slabs, isBurning);
    ASSERT_NE(weight, slabs.end());
    run(60000);
    ASSERT_TRUE(isBurning(*weight));

    const Vec2 at = (*weight)->position();
    const Object cane = teeBambu(1, at.x, at.y, 0, 1, false);
    run(500);
    EXPECT_TRUE(isBurning(cane));
    EXPECT_TRUE(isBurning(*weight));
}

// The reindeer on the presents' pond stands within the stick's blast: pressing the detonator before it is carried
// clear breaks the ice and the reindeer, and loses the level.
TEST_F(Winter, TheDetonatorOnThePondLosesTheReindeerLeftBesideTheStick) {
    ASSERT_NO_FATAL_FAILURE(playLevel(1));
    ASSERT_EQ(inTheWorld("poro").size(), 1U);
    ASSERT_EQ(inTheWorld("jaata1").size(), 1U);
    detonateAllDynamite();
    run(2000);
    EXPECT_TRUE(play.peliohi == PlayState::Lost || play.peliohi == PlayState::LostCard);
    EXPECT_TRUE(inTheWorld("jaata1").empty());
}

// A load flung at the goal from every side, as a hero who leaves the arena might come at it, never gets in.
TEST_F(Winter, TheDeathMatchesOpenGoalsCannotBeReachedFromAnySide) {
    for (const int levelNumber : {41, 42}) {
        SCOPED_TRACE(levelNumber);
        restart();
        ASSERT_NO_FATAL_FAILURE(playLevel(levelNumber, 2));
        run(100);
        ASSERT_EQ(level.maali->vaihe, GoalPhase::Open);
        EXPECT_EQ(sidesIntoTheGoal(), std::vector<int>{});
    }
}

} // namespace
} // namespace ronkoland
