#include "chapters/chapters.hpp"
#include "core/blast.hpp"
#include "harness/screens.hpp"
#include "support/game_test.hpp"

// The winter episode's own rules, whatever the layouts: the thick ice of the reindeer pond holds under a blast, where
// the ice of the presents' pond breaks.

namespace ronkoland {
namespace {

constexpr int kEpisode = 102;

class Winter : public GameTest {
protected:
    void playLevel(int levelNumber) {
        enterLevel({kEpisode, levelNumber}, 1);
        ASSERT_TRUE(startPlaying(*app));
    }

    /// In every layer of the world.
    static std::vector<Object> named(Name name) {
        std::vector<Object> found;
        for (const NodeHandle layer : layers.world()) {
            const std::vector<Object> some = objectsOf(layer, name);
            found.insert(found.end(), some.begin(), some.end());
        }
        return found;
    }
};

TEST_F(Winter, OnlyTheReindeerPondsIceHoldsUnderABlast) {
    for (const auto& [levelNumber, lidName, holds] : {std::tuple{8, "jaata2", true}, std::tuple{1, "jaata1", false}}) {
        SCOPED_TRACE(levelNumber);
        restart();
        ASSERT_NO_FATAL_FAILURE(playLevel(levelNumber));
        const std::vector<Object> lids = named(Name::from(lidName));
        ASSERT_EQ(lids.size(), 1U);
        const Object lid = lids.front();
        dynamiittiPum2(lid->position(), 2);
        run(300);
        EXPECT_EQ(bool{lid}, holds);
    }
}

} // namespace
} // namespace ronkoland
