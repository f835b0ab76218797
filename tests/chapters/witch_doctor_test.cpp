#include "core/state.hpp"
#include "harness/screens.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

// The witch doctor's devices as his levels set them up: a crystal ball turns the world from the moment it is built,
// nothing may doze off while the world turns, and a doll burnt at his fires burns the creature it is bound to.

namespace ronkoland {
namespace {

constexpr int kChapter = 5;

using WitchDoctor = GameTest;

struct Ball {
    int level;
    Vec2 gravity;
    double firstTick = 500; ///< A rig's ball ticks every two seconds.
};

class Balls : public WitchDoctor, public testing::WithParamInterface<Ball> {};

TEST_P(Balls, TurnTheWorldToTheirStartingAngleUnderTheCard) {
    const Ball& wanted = GetParam();
    enterLevel({kChapter, wanted.level}, 1);
    // The ball's clock runs from the world build on, under the card too.
    run(wanted.firstTick + 50);
    EXPECT_TRUE(isNear(physics().gravity(), wanted.gravity, 1e-9));
}

INSTANTIATE_TEST_SUITE_P(Levels, Balls,
                         testing::Values(Ball{3, {0, 10}}, Ball{4, {0, 10}}, Ball{5, {10, 0}}, Ball{6, {9, 1}},
                                         Ball{7, {0, 10}}, Ball{8, {0, 10}, 2000}, Ball{31, {0, 10}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(WitchDoctor, HeroesAndObjectivesNeverSleepOnceTheWorldCanTurn) {
    for (const int number : {2, 3, 11, 42}) {
        restart();
        enterLevel({kChapter, number}, number > 30 ? 2 : 1);
        int checked = 0;
        for (const NodeHandle layer : layers.world()) {
            for (const Object object : objectsOf(layer)) {
                if ((object->myName == "norsu" || object->maali != Objective::None) && object->hasBody()) {
                    EXPECT_EQ(object->body().isSleepingAllowed(), number <= 2)
                        << number << " " << object->myName.text();
                    ++checked;
                }
            }
        }
        EXPECT_GE(checked, 2) << number;
    }
}

struct Burning {
    int level;
    Name doll;
};

class BurntDolls : public WitchDoctor, public testing::WithParamInterface<Burning> {};

TEST_P(BurntDolls, LoseTheLevelASecondAfterTheyCatch) {
    const Burning& wanted = GetParam();
    enterLevel({kChapter, wanted.level}, 1);
    ASSERT_TRUE(startPlaying(*app));
    const std::vector<Object> dolls = inTheWorld(wanted.doll);
    const std::vector<Object> torches = inTheWorld("soihtu");
    ASSERT_EQ(dolls.size(), 1U);
    ASSERT_EQ(torches.size(), 1U);
    const Object flame = torches.front()->state<Torch>().liekki;
    dolls.front()->setPosition(flame->position());
    run(600);
    EXPECT_TRUE(isPlaying()) << "the creature burns with its doll, not before it";
    run(1000);
    EXPECT_EQ(play.peliohi, PlayState::Lost);
}

INSTANTIATE_TEST_SUITE_P(Levels, BurntDolls,
                         testing::Values(Burning{11, "voodoonukke-apina"}, Burning{15, "voodoonukke-apina"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The belt workshop's barrel lies among the fixtures, which the edge of the world never sweeps. Tip the world every
// way, hard, from two places, with the hero held still and the calves spared, so that only the barrel can end the
// level: it stays in, or leaves by the goal.
TEST_F(WitchDoctor, TheWorkshopKeepsItsBarrelInWhicheverWayTheWorldTips) {
    for (const Vec2 down :
         {Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        for (const Vec2 start : {Vec2{450, 300}, Vec2{800, 650}}) {
            restart();
            enterLevel({kChapter, 12}, 1);
            ASSERT_TRUE(startPlaying(*app));
            const std::vector<Object> barrels = inTheWorld("tynnyri");
            ASSERT_EQ(barrels.size(), 1U);
            const Object barrel = barrels.front();
            for (const Object calf : inTheWorld("pnorsu1")) {
                calf->maali = Objective::None;
            }
            for (const Object part : {level.norsu, level.norsu->karsa, level.norsu->karsapaa}) {
                part->body().setType(BodyType::Static);
            }
            barrel->setPosition(start);
            physics().setGravity(down * 30);
            run(6000);
            const std::string where = fmt::format("falling ({}, {}) from ({}, {})", down.x, down.y, start.x, start.y);
            if (!barrel) {
                EXPECT_EQ(level.kotiutukset, 1) << where << ": gone, but not by the goal";
                continue;
            }
            EXPECT_TRUE((Rect{{0, 0}, {1280, 800}}).contains(barrel->position())) << where;
        }
    }
}

} // namespace
} // namespace ronkoland
