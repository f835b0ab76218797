/*
 * Plays levels 15, 31 and 32 of chapter 2 and checks the objects then found in the world: the
 * dynamite before and after its countdown, and the bonuses of parcels and calves.
 */
#include <algorithm>

#include "harness/screens.hpp"
#include "harness/trials.hpp"
#include "support/game_test.hpp"

// The caves' own rules: the blasting store's countdown, and what the challenges' deliveries are worth.

namespace ronkoland {
namespace {

class Caves : public GameTest {
protected:
    void playLevel(int levelNumber, int players = 1) {
        enterLevel({2, levelNumber}, players);
        ASSERT_TRUE(startPlaying(*app));
    }
};

TEST_F(Caves, TheStoreGoesUpAtTheEndOfItsCountdownWhileTheClockWaits) {
    playLevel(15);
    // Read before any time is run, to compare with after the first 20000.
    const int clock = level.aika;
    run(20000);
    EXPECT_EQ(level.aika, clock) << "the level's clock waits for the countdown";
    EXPECT_GT(level.ajastin, 0);
    EXPECT_EQ(inTheWorld("dynamiitti").size(), 3U);

    run(22000);
    EXPECT_TRUE(inTheWorld("dynamiitti").empty()) << "every stick goes off at zero";
}

TEST_F(Caves, OnlyTheCalvesOfTheSortingHallAreWorthPoints) {
    playLevel(31, 2);
    const std::vector<Object> parcels = inTheWorld("paketti");
    // The count comes first because none_of also holds for an empty list.
    ASSERT_EQ(parcels.size(), 7U);
    EXPECT_TRUE(std::none_of(parcels.begin(), parcels.end(), [](Object parcel) { return parcel->bonus; }));

    playLevel(32, 2);
    const std::vector<Object> calves = inTheWorld("pnorsu2");
    ASSERT_EQ(calves.size(), 8U);
    for (const Object calf : calves) {
        EXPECT_TRUE(calf->bonus);
        // The smaller calves are worth more; a scale of exactly 2 counts as large and gives 1300.
        EXPECT_EQ(calf->bonuksia, calf->skaala < 2 ? 2200 : 1300) << "a calf of scale " << calf->skaala;
    }
}

} // namespace
} // namespace ronkoland
