/*
 * Places stinging creatures and sharp things against heroes and animals, and follows what a sting
 * does over the next seconds. Contact starts the sting; the tests then let time run and read the
 * joints, the objectives, the points, the load in the trunk and the sounds. areJoined tells
 * whether a stabber still holds its victim. Mode::ForPoints changes the outcome from a lost level
 * to a price, a timed release and a rest, so several tests check just before and just after each
 * deadline.
 */
#include "core/stabs.hpp"

#include <algorithm>

#include "core/trunk.hpp"
#include "objects/teeelukat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

// Accepts the two bodies in either order, so callers need not know which one the joint was made
// from.
bool areJoined(Object one, Object other) {
    return std::ranges::any_of(physics().joints(), [&](Joint joint) {
        return (joint->first() == one && joint->second() == other) ||
               (joint->first() == other && joint->second() == one);
    });
}

class Stabs : public WorldTest {
protected:
    static constexpr Vec2 kSpot{400, 400};

    /// A fixed point that stings, as spikes and spears do in a match for points.
    static Object sharpThing(Name name, Vec2 position) {
        const Object thing = box(position, 10);
        thing->myName = name;
        thing->body().setType(BodyType::Static);
        thing->setRule(onPistosCollision);
        return thing;
    }

    static Object animal(Vec2 position) {
        const Object made = box(position);
        made->myName = "panda";
        made->tyyppi = Tyyppi::Elain;
        // Gives a test something to see change: a stung animal is expected to end up with
        // Objective::None.
        made->maali = Objective::Protect;
        made->pistos = made->syotava = made->katseblokki = true;
        return made;
    }

    // Each of these just touches the back of a hero at kSpot.
    static Object snake() { return teeKaarme(1, 3, kSpot.x - 65, kSpot.y, -90, 1); }
    static Object spider() { return teeHamahakki({}, 2, kSpot.x - 60, kSpot.y + 10, 0, 1); }
    static Object bat() { return teeLepakko(1, kSpot.x - 75, kSpot.y, 0, 1, 0, 0); }

    /// Puts a box at the tip of the hero's trunk, and waits until it is held.
    void giveSomethingToHold(Object hero) {
        box(hero->karsapaa->position() + Vec2{15, 0}, 10)->tyyppi = Tyyppi::Esine;
        // A failed ASSERT leaves only this helper, not the test that called it. The 200 ms is an
        // upper limit; the wait ends as soon as the trunk holds something.
        ASSERT_TRUE(app->runUntil([&] { return bool{heldObject(hero->tupla)}; }, 200));
    }
};

TEST_F(Stabs, OutsideMatchesForPointsAStingLosesTheLevelAndHoldsOnForGood) {
    for (const Mode mode : {Mode::OnePlayer, Mode::Cooperation, Mode::DeathMatch}) {
        for (const auto make : {snake, spider, bat}) {
            begin({.mode = mode, .weightless = true});
            const Object hero = heroes(kSpot);
            const Object stabber = make();
            SCOPED_TRACE(stabber->myName.text());
            // Longer than the three-second hold and the rest that follow a sting in a match for
            // points, so a joint that is still there shows that no release was due.
            run(8000);
            EXPECT_EQ(play.peliohi, PlayState::Lost);
            EXPECT_TRUE(areJoined(hero, stabber));
            EXPECT_EQ(heard("Norsu"), 1);
            EXPECT_FALSE(hero->emitterinimi.empty()) << "no blood";
            // The hero keeps Objective::Deliver in a DeathMatch, or if the stabber has onKaarmepaa
            // set. In the other cases the sting must have changed it.
            EXPECT_EQ(hero->maali == Objective::Deliver, stabber->onKaarmepaa || mode == Mode::DeathMatch);
        }
    }
}

TEST_F(Stabs, InAMatchForPointsASnakeLetsAHeroGoAndRestsButKeepsAnAnimal) {
    begin({.mode = Mode::ForPoints, .weightless = true});
    play.points = 2000;
    const Object hero = heroes(kSpot);
    const Object head = snake();
    const Object prey = animal({900, 700});
    prey->maali = Objective::None;
    const Object otherHead = teeKaarme(1, 3, 855, 700, -90, 1);

    // The hold lasts about 3 seconds: joined at 2900 ms, free at 3100. The sense is still Busy at
    // 4900 ms and has to be Ready within 200 ms more, so the next hunt can start about 5 seconds
    // after the sting.
    run(2900);
    EXPECT_TRUE(areJoined(hero, head));
    EXPECT_EQ(play.points, 1500);
    run(200);
    EXPECT_FALSE(areJoined(hero, head));
    run(1800);
    EXPECT_EQ(head->kaarmeaisti->aisti, Readiness::Busy);
    EXPECT_TRUE(
        app->runUntil([&] { return head->kaarmeaisti->aisti == Readiness::Ready && !head->pistospaussi; }, 200));
    EXPECT_TRUE(isPlaying());
    EXPECT_TRUE(areJoined(prey, otherHead));
}

TEST_F(Stabs, InAMatchForPointsASpiderMakesAHeroDropItsLoadAndHuntsAgainAfterSixSeconds) {
    begin({.mode = Mode::ForPoints, .weightless = true});
    const Object hero = heroes(kSpot);
    giveSomethingToHold(hero);
    const Object biter = spider();
    run(2900);
    EXPECT_TRUE(areJoined(hero, biter));
    EXPECT_FALSE(heldObject(1));
    run(200);
    EXPECT_FALSE(areJoined(hero, biter));
    // A resting spider has nro 0. It is still resting at 5900 ms, and at 6100 ms it has back the 2
    // that it was made with. The animal placed next proves that it really stings again.
    run(2800);
    EXPECT_EQ(biter->nro, 0);
    run(200);
    EXPECT_EQ(biter->nro, 2);

    const Object prey = animal(biter->position() - Vec2{40, 0});
    run(100);
    EXPECT_TRUE(areJoined(prey, biter));
}

TEST_F(Stabs, InAMatchForPointsABatOnlyRobsTheHeroThatItTouches) {
    begin({.mode = Mode::ForPoints, .weightless = true});
    play.points = play.points2 = 2000;
    heroes({900, 300}, kSpot);
    giveSomethingToHold(level.norsu);
    giveSomethingToHold(level.norsu2);
    const Object thief = bat();
    run(200);
    EXPECT_TRUE(heldObject(1));
    EXPECT_FALSE(heldObject(2));
    EXPECT_EQ(play.points, 2000);
    EXPECT_EQ(play.points2, 1500);
    EXPECT_FALSE(areJoined(level.norsu2, thief));
    EXPECT_EQ(count("sensori"), 4);
}

TEST_F(Stabs, ABatBetweenTwoVictimsStingsBothAndSeizesOne) {
    begin({.weightless = true});
    const Object hunter = teeLepakko(1, 400, 400, 0, 1, 0, 0);
    const Object left = animal({345, 400});
    const Object right = animal({460, 400});
    run(200);
    EXPECT_EQ(left->maali, Objective::None);
    EXPECT_EQ(right->maali, Objective::None);
    EXPECT_EQ(physics().joints().size(), 3U) << "one latch, and the blood on each victim";
    // Exactly one victim is held. Which one is left open, since both are touched at nearly the
    // same time.
    EXPECT_NE(areJoined(hunter, left), areJoined(hunter, right));
    EXPECT_TRUE(hunter->body().isSensor());
}

TEST_F(Stabs, SpikesStingOnceInThreeSeconds) {
    begin({.mode = Mode::ForPoints, .weightless = true});
    const Object hero = heroes(kSpot);
    const Object spikes = sharpThing("piikit", {});
    spikes->body().setSensor(true);
    // One round takes 50 + 2450 = 2500 ms, and the count that it returns adds up over the rounds.
    // The second touch, at 2500 ms, falls within the three seconds and is not heard; the third, at
    // 5000 ms, is.
    const auto prick = [&] {
        spikes->setPosition(hero->position());
        run(50);
        spikes->setPosition({});
        run(2450);
        return heard("Norsu");
    };
    EXPECT_EQ(prick(), 1);
    EXPECT_EQ(prick(), 1);
    EXPECT_EQ(prick(), 2);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Stabs, ASpearKillsASnakeThroughItsHeadOrItsBodyButSpikesDoNot) {
    for (const Name name : {Name("keihaspaa"), Name("piikit")}) {
        for (const bool atHead : {true, false}) {
            begin({.mode = Mode::ForPoints, .weightless = true});
            const Object head = teeKaarme(2, 4, 400, 400, 0, 1);
            // Fetched before the spear is added, since a hit takes the snake apart and the checks
            // below need the part that was struck.
            const Object part = atHead ? head : head->state<Snake>().kroppa2;
            sharpThing(name, part->position() + Vec2{0, atHead ? 22 : -22});
            run(100);
            const bool speared = name == "keihaspaa";
            EXPECT_EQ(head->tuhottu, speared);
            EXPECT_EQ(part->myName == "seivastetty kaarme", speared);
            EXPECT_EQ(head->parent() == layers.maailmaoliot, speared);
            EXPECT_NE(bool{head->kaarmeaisti}, speared);
            // Only a body part touched by spikes keeps its joint. A speared one loses it, and the
            // head is expected to have none in either case.
            EXPECT_EQ(bool{part->jointti}, !atHead && !speared);
        }
    }
}

TEST_F(Stabs, EitherPartyMayVanishAtAnyStage) {
    for (const Mode mode : {Mode::OnePlayer, Mode::ForPoints}) {
        for (const auto make : {snake, spider, bat}) {
            // The early steps remove a party while the sting is still being set up. 200 steps are
            // about 3.3 seconds, just after the release in a match for points. The 6500 ms that
            // follow outlast the spider's rest, so delayed work comes due with one party gone.
            for (const int steps : {1, 2, 3, 200}) {
                for (const bool victimGoes : {true, false}) {
                    begin({.mode = mode, .weightless = true});
                    const Object hero = heroes(kSpot);
                    const Object stabber = make();
                    run(steps * 1000 * kStepSeconds);
                    (victimGoes ? hero : stabber).remove();
                    run(6500);
                    EXPECT_TRUE(victimGoes ? stabber : hero);
                }
            }
        }
    }
}

TEST_F(Stabs, ASnakeWhosePreyVanishesAsItStrikesCanStillBite) {
    begin({.weightless = true});
    const Object head = snake();
    const Object prey = animal(head->position() + Vec2{35, 0});
    // Stops at the first step on which the strike's pause is on, so the prey vanishes in the
    // middle of the strike. If the pause stayed on, the next animal would not be bitten.
    ASSERT_TRUE(app->runUntil([&] { return head->pistospaussi; }, 100));
    prey.remove();
    run(50);
    const Object next = animal(head->position() + Vec2{35, 0});
    run(100);
    EXPECT_TRUE(areJoined(head, next));
}

} // namespace
} // namespace ronkoland
