/*
 * Turns a chapter's table of facts into tests, one for each level. Constructing a ChapterFacts
 * registers them, which has to happen before RUN_ALL_TESTS. Each test then compares the level as
 * built with its facts, leaves it alone for a while, and has the pilot fly it, or play the match
 * once for each winner, until a seed passes.
 */
#include "chapters/facts.hpp"
#include "harness/screens.hpp"
#include "harness/trials.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

constexpr std::uint64_t kSeedsTried = 3;

class LevelTest : public GameTest {
public:
    LevelTest(LevelId id, Facts facts) : _id(id), _facts(std::move(facts)) {}

private:
    void TestBody() override {
        expectFacts();
        if (_id.isMatch()) {
            expectCalm(2);
            for (const int winner : {1, 2}) {
                expectOnSomeSeed([&] { return tryMatch(*app, _id, {.players = 2, .winner = winner}); });
            }
            return;
        }
        expectCalm(1);
        expectCalm(2);
        // Replacing passed sends expectOnSomeSeed on to the next seed when a lone flight has no
        // time to spare; with two players passing is enough.
        expectOnSomeSeed([&] {
            Verdict alone = tryFlight(*app, _id, {});
            alone.passed = alone.hasTimeToSpare();
            return alone;
        });
        expectOnSomeSeed([&] { return tryFlight(*app, _id, {.players = 2}); });
    }

    void expectFacts() {
        Description built = describe(_id);
        EXPECT_EQ(std::tie(built.aika, built.aika2, built.z, built.okulma, built.tavoite, built.plaani),
                  std::tie(_facts.aika, _facts.aika2, _facts.z, _facts.okulma, _facts.tavoite, _facts.plaani));
        // insert() keeps an entry that is already there, so facts that give their own count of
        // norsu or maali override these defaults.
        _facts.counts.insert({{"norsu", _id.isMatch() ? 2 : 1}, {"maali", 1}});
        for (const auto& [name, count] : _facts.counts) {
            EXPECT_EQ(built.counts[std::string(Name::from(name).text())], count) << name;
        }
        EXPECT_EQ(built.objectives, _facts.objectives);
    }

    void expectCalm(int players) {
        restart();
        const Verdict verdict = tryIdle(*app, _id, players);
        EXPECT_TRUE(verdict.passed) << players << " left alone: " << verdict.text;
    }

    void expectOnSomeSeed(const std::function<Verdict()>& trial) {
        std::string reports;
        for (std::uint64_t seed = 1; seed <= kSeedsTried; ++seed) {
            restart({.seed = seed, .title = false});
            const Verdict verdict = trial();
            if (verdict.passed) {
                return;
            }
            reports += fmt::format("seed {}: {}\n", seed, verdict.text);
        }
        ADD_FAILURE() << reports;
    }

    LevelId _id;
    Facts _facts;
};

using PilotCheck = GameTest;

TEST_F(PilotCheck, ReportsAWalledOffGoalAsLost) {
    enterLevel({1, 3}, 1);
    const Object wall = newObject(layers.runkoGroup, Shape{.size = {40, 4000}}, level.maali->position() - Vec2{150, 0});
    wall->addBody(BodyType::Static, {.material = {1}});
    ASSERT_TRUE(startPlaying(*app));

    const Verdict verdict = flyRoute(*app, Routes::find({1, 3}), {});
    EXPECT_FALSE(verdict.passed);
    // rfind() from position 0 can match only at the start, so the text must begin with "lost".
    EXPECT_EQ(verdict.text.rfind("lost", 0), 0U) << verdict.text;
}

} // namespace

ChapterFacts::ChapterFacts(int chapter, const std::vector<Facts>& levels) {
    for (const Facts& facts : levels) {
        testing::RegisterTest(fmt::format("Chapter{}", chapter).c_str(), fmt::format("Level{}", facts.level).c_str(),
                              nullptr, nullptr, __FILE__, __LINE__, [=]() -> LevelTest* {
                                  // The factory runs after this constructor has returned, so it
                                  // holds its own copies of the chapter and the facts; googletest
                                  // deletes the test it gets.
                                  return new LevelTest({chapter, facts.level}, facts);
                              });
    }
}

} // namespace ronkoland
