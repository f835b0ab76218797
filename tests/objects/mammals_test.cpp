/*
 * Builds zebras, calves and monkeys and checks their stance, their joints, what their loss counts
 * for and how the ninja monkey attacks. Limbs are separate bodies, reached through the state of
 * the animal that owns them, so a limb can be lost or left behind without the rest. Several tests
 * repeat in a turned world, where okulma gives the direction in which things stand.
 */
#include "core/loss.hpp"
#include "core/shredding.hpp"
#include "core/trunk.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using Mammals = WorldTest;

TEST_F(Mammals, AZebraStandsOnSpreadLegsInEitherWorld) {
    for (const bool turned : {false, true}) {
        begin({.z = 0.5, .turned = turned});
        const Object zebra = teeSeepra(500, 500, level.okulma, 1);
        floorAt(580);
        run(5000);
        shoot(turned ? "zebra-standing-turned" : "zebra-standing");

        EXPECT_NEAR(zebra->rotation(), level.okulma, 15);
        // Turning the offset back by the world's angle makes x run along the zebra's body in both
        // worlds, so the same limits fit either.
        const auto offsetOf = [&](Object leg) { return (leg->position() - zebra->position()).rotated(-level.okulma); };
        const Legs& legs = zebra->state<Legs>();
        EXPECT_LT(offsetOf(legs.jalka[0]).x, -10);
        EXPECT_GT(offsetOf(legs.jalka[3]).x, 35);
        // In the turned world x takes the place of height. Built at 500 over a floor at 580, the
        // zebra may sink less than 30 units.
        EXPECT_LT(turned ? zebra->x() : zebra->y(), 580 - 50) << "its belly is on the ground";
    }
}

TEST_F(Mammals, ACalfsTrunkStartsWhereItsJointHoldsIt) {
    for (const bool turned : {false, true}) {
        for (const int flip : {1, -1}) {
            begin({.z = 0.5, .turned = turned, .weightless = true});
            const Object trunk = teePikkuNorsu(1, 600, 400, level.okulma, 2, flip)->state<Calf>().pikkukarsa;
            run(500);
            // Nothing else acts on the calf, so a trunk built off its joint would be pulled away
            // from this spot, 36 units to the side the calf faces.
            EXPECT_TRUE(isNear(trunk->position(), Vec2{600, 400} + Vec2{36 * flip, 0}.rotated(level.okulma), 0.1));
        }
    }
}

TEST_F(Mammals, ALostLimbIsTheOwnersLossExceptOnNinjasAndZombies) {
    struct Case {
        std::function<Object()> limb;
        bool passesOn;
    };
    const auto tail = [](int kind) {
        // The kind is captured by value because the lambda is called after tail() has returned.
        return [=] { return teeApina(kind, 600, 400, 0, 1)->state<Monkey>().apinahanta[2]; };
    };
    for (const auto& [limb, passesOn] : {
             Case{[] { return teeSeepra(600, 400, 0, 1)->state<Legs>().jalka[3]; }, true},
             Case{[] { return teePikkuNorsu(2, 600, 400, 0, 1)->state<Calf>().pikkukarsa; }, true},
             Case{tail(1), true},
             Case{tail(2), false},
         }) {
        for (const bool zombie : {false, true}) {
            begin({});
            building.maaliksi = Objective::Destroy;
            building.onZombi = zombie;
            // Built only now, once the world is fresh and the objective and zombie flag are set.
            const Object lost = limb();
            loppuikomaalit(lost);
            EXPECT_EQ(level.kotiutukset, passesOn && !zombie ? 1 : 0) << lost->myName.text() << ", zombie " << zombie;
        }
    }
}

TEST_F(Mammals, TheGoalSwallowsThemWithAllTheirParts) {
    const std::vector<std::function<Object()>> animals{
        [] { return teeSeepra(600, 400, 0, 1, true); },
        [] { return teePikkuNorsu(1, 600, 400, 0, 1); },
        [] { return teeApina(1, 600, 400, 0, 1); },
        [] { return teeApina(2, 600, 400, 0, 1); },
    };
    for (const auto& build : animals) {
        begin({.weightless = true});
        teeMaali(600, 400);
        // Counted with the goal but before the animal, so any leg, trunk or tail left behind shows
        // up as an extra body.
        const std::size_t before = physics().bodies().size();
        building.maaliksi = Objective::Deliver;
        // The trace also builds the animal: without this line the goal would have nothing to
        // swallow.
        SCOPED_TRACE(build()->myName.text());
        run(1000);
        EXPECT_EQ(level.kotiutukset, 1);
        EXPECT_EQ(physics().bodies().size(), before);
    }
}

class Ninja : public WorldTest {
protected:
    /// A ninja at the centre, and heroes out of its reach.
    Object ambush(Mode mode = Mode::OnePlayer) {
        begin({.mode = mode, .weightless = true});
        heroes({100, 100});
        return teeApina(2, kCentre.x, kCentre.y, 0, 1);
    }
};

TEST_F(Ninja, LeapsAtCalvesAndHeroesOnly) {
    const Object ninja = ambush();
    teePanda(kCentre.x, kCentre.y - 120, 0, 1);
    run(100);
    // The panda is nearer than the calf that follows, 120 against 140 units, so it isn't distance
    // that holds the ninja back.
    EXPECT_EQ(heard("Ninja"), 0);

    teePikkuNorsu(1, kCentre.x + 140, kCentre.y, 0, 1);
    run(50);
    EXPECT_EQ(heard("Ninja"), 1);
    EXPECT_GT(ninja->x(), kCentre.x + 10);
    EXPECT_EQ(level.norsu->ohjaus, 0);
}

TEST_F(Ninja, HoldsAHeroOnImpulseSteeringUntilTheLastPushWearsOff) {
    for (const Mode mode : {Mode::Cooperation, Mode::ForPoints}) {
        const Object ninja = ambush(mode);
        // Keeps the ninja in place, so that its reach depends only on where the hero is put.
        ninja->body().setType(BodyType::Static);
        const Object hero = level.norsu2;
        // Moves body, trunk and tip together into reach for half of the stay and out again for the
        // other half.
        const auto visit = [&](double stay) {
            for (const double way : {1.0, -1.0}) {
                for (const Object part : {hero, hero->karsa, hero->karsapaa}) {
                    part->moveBy(Vec2{-340, 100} * way);
                }
                run(stay / 2);
            }
        };
        visit(200);
        visit(800);
        EXPECT_EQ(hero->ohjaus, 1) << "the sense was still busy";
        visit(200);
        run(2200);
        // About 2.4 seconds after the last entry the hold still lasts, and at 2.6 seconds it has
        // ended. Counted from the first push, 3.4 seconds back, it would be over already.
        EXPECT_EQ(hero->ohjaus, 1);
        run(200);
        EXPECT_EQ(hero->ohjaus, 0);
        EXPECT_EQ(level.norsu->ohjaus, 0);
        EXPECT_EQ(ninja->kumpi, mode == Mode::ForPoints ? std::optional(2) : std::nullopt);
    }
}

TEST_F(Ninja, SensesNothingOnceShredded) {
    const Object ninja = ambush();
    silppuriin(ninja);
    run(100);
    // Closer than the calf that set off a leap at 140 units.
    teePikkuNorsu(1, kCentre.x + 100, kCentre.y, 0, 1);
    run(100);
    EXPECT_EQ(heard("Ninja"), 0);
}

TEST_F(Ninja, SlipsOutOfTheTrunkInTwoSeconds) {
    const Object ninja = ambush();
    // Calling the collision directly puts the ninja in the trunk without steering the hero there.
    onNorsuCollision(level.norsu->karsapaa, {ninja});
    run(1900);
    EXPECT_EQ(heldObject(1), ninja);
    run(200);
    EXPECT_FALSE(heldObject(1));
}

} // namespace
} // namespace ronkoland
