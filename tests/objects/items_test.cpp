/*
 * Builds barrels, boxes, coins, food and other props in a simulated world, lets it run for some
 * milliseconds, then reads back positions, points and counters. The shared building and level
 * settings are filled in before the props they are meant for are built. Where a test loops over
 * cases that need a world of their own, begin() starts it anew, so nothing carries over from the
 * case before.
 */
#include "core/blast.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using Items = WorldTest;

TEST_F(Items, ABarrelLetsInWhatFitsItsMouth) {
    struct Case {
        bool thickWalls;
        bool closed;
        double side;
        double restsAt; ///< The height of the box's underside over the floor.
    };
    // Y grows downwards, so a box of side 60 that comes to rest at y 650 has its underside 700 -
    // 650 - 30 = 20 over the floor, inside the barrel. At 140 or 167 it lies on top: thick walls
    // stop a side of 60 but let 40 through, and a closed barrel stops 40 as well.
    for (const Case& c : {Case{false, false, 60, 20}, Case{true, false, 60, 140}, Case{true, false, 40, 20},
                          Case{false, true, 40, 167}}) {
        begin({});
        floorAt(700);
        teeTynnyri(1, 640, 615, 0, 1, c.thickWalls, c.closed);
        const Object dropped = box({640, 450}, c.side);
        run(3000);
        EXPECT_NEAR(700 - dropped->y() - c.side / 2, c.restsAt, 2);
    }
}

TEST_F(Items, OnlyTheBarrelIsKeptFromTheSweepAndTheObjectiveCount) {
    EXPECT_EQ(teeTynnyri(1, 0, 0, 0, 1)->parent(), layers.runkoGroup);
    EXPECT_EQ(teeSakki(1, 0, 0, 0, 1)->parent(), layers.maailmaoliot);
}

TEST_F(Items, TheSwitchesSetTheWeight) {
    const std::pair<Object, double> cases[]{
        {teeTynnyri(1, 0, 0, 0, 1), 2},
        {teeTynnyri(1, 0, 0, 0, 1, false, true, true), 5},
        {teeLaatikko(0, 0, 0, 1), 1},
        {teeLaatikko(0, 0, 0, 1, true), 5},
        {teeLaatikko(0, 0, 0, 1, false, true), 5},
        {teeLahja(3, 2, 0, 0, 0, 1, 255, 255, 255), 6},
        {teePaketti(1, 0, 0, 0, 1), 0.7},
        {teePaketti(1, 0, 0, 0, 1, true), 0.7},
        {teePaketti(1, 0, 0, 0, 1, false), 1},
        {teeKartanpala(0, 0, 0, 1), 1.5},
        {teeKartanpala(0, 0, 0, 1, true), 4},
    };
    for (const auto& [item, density] : cases) {
        // A body may have several fixtures, and one wrong part is enough to fail. Time never runs
        // in this test, so items built on the same spot can't push each other.
        for (const Fixture& fixture : item->body().fixtures()) {
            EXPECT_NEAR(fixture.material.density, density, 1e-6) << item->myName.text();
        }
    }
}

TEST_F(Items, ABlastShattersWoodenBoxesButNotMetalOnes) {
    begin({.weightless = true});
    const Object wooden = teeLaatikko(560, 400, 0, 1, true);
    const Object metal = teeLaatikko(720, 400, 0, 1, false, true);
    EXPECT_TRUE(wooden->palava);
    dynamiittiPum2({640, 400}, 1);
    run(200);
    // A handle turns false once its object is gone, which is why metal is asserted before it is
    // read below.
    EXPECT_FALSE(wooden);
    EXPECT_EQ(count("pala"), 3);
    ASSERT_TRUE(metal);
    EXPECT_FALSE(metal->palava);
}

TEST_F(Items, ABlastCountsOutCoinsAndCoconutsOnlyAndLeavesThemInTheWorld) {
    begin({.weightless = true});
    building.maaliksi = Objective::Destroy;
    // Two objects get counted below, so a tavoite of 9 stays out of reach.
    level.tavoite = 9;
    teeMaali(100, 100);
    const std::array slight{teeRaha(1, 540, 350, 0, 1), teeKookos(740, 350, 0, 1)};
    const std::array sturdy{teeMuna(640, 300, 1), teePaakallo(540, 470, 0, 1), teeKartanpala(740, 470, 0, 1),
                            teeSuupala(1, 640, 520, 0, 0.5)};
    dynamiittiPum2({640, 400}, 1);
    run(200);
    EXPECT_EQ(level.kotiutukset, 2);
    for (const Object item : slight) {
        ASSERT_TRUE(item);
        EXPECT_EQ(item->maali, Objective::None);
    }
    // Their speed shows that the blast reached these four too, so it isn't distance that keeps
    // them out of the count.
    for (const Object item : sturdy) {
        EXPECT_GT(item->body().velocity().length(), 0) << item->myName.text();
    }
}

TEST_F(Items, EatingPaysByKindAndScaleWhateverTheLevelsSize) {
    struct Case {
        // A plain function pointer, so the lambdas stored here can't capture anything. The call is
        // put off until begin() has started the world of the case.
        Object (*build)(Vec2 at);
        Objective objective;
        double points;
    };
    constexpr auto banana = [](Vec2 at) { return teeSuupala(1, at.x, at.y, 0, 0.5); };
    for (const Case& c : {
             Case{banana, Objective::None, 1250},
             Case{banana, Objective::Destroy, 2500}, // Once as food and once as an objective.
             Case{banana, Objective::Deliver, 0},
             Case{[](Vec2 at) { return teeRaha(2, at.x, at.y, 0, 2, true); }, Objective::None, 7000},
             Case{[](Vec2 at) { return teeRaha(2, at.x, at.y, 0, 2); }, Objective::None, 0},
         }) {
        begin({.z = 0.5, .weightless = true});
        level.tavoite = 9;
        teeMaali(100, 100);
        const Object hero = heroes({640, 400});
        // Set only after the heroes are built, so that it applies to the food and not to them.
        building.maaliksi = c.objective;
        const Object food = c.build(hero->karsapaa->position() + Vec2{8, -4});
        run(1000);
        EXPECT_FALSE(food);
        EXPECT_EQ(play.points, c.points);
    }
}

TEST_F(Items, AFixedCoconutHangsUntilItIsGrabbed) {
    const Object fixed = teeKookos(640, 400, 200, 1, true);
    const Object loose = teeKookos(300, 400, 200, 1);
    EXPECT_EQ(loose->rotation(), 0);
    run(500);
    EXPECT_TRUE(isNear(fixed->position(), {640, 400}));
    EXPECT_GT(loose->y(), 420);

    // The loose nut fell more than 20 units in half a second, so the same time is enough to show
    // that the fixed one has come off.
    heroes({540, 400});
    run(500);
    EXPECT_GT(fixed->y(), 420);
}

} // namespace
} // namespace ronkoland
