/*
 * Checks whom zombies bite, what a bite costs and how they hop towards bait. A bite is reported
 * through zombiHyokkaa and takes effect a little later, so touch runs the clock after reporting
 * it. Hops come from liikutaZombeja, which is either put on a repeating timer or called tick by
 * tick in hopsOf. The constructor begins a weightless world, and tests that need another mode or
 * gravity begin again.
 */
#include "core/zombies.hpp"

#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class Zombies : public WorldTest {
protected:
    Zombies() { begin({.weightless = true}); }

    static Object zombieAt(Vec2 position, double range = 20) {
        // teeApina reads these shared settings while it builds. The switch has to go off again, or
        // the plain monkeys that tests make later would be zombies too.
        building.onZombi = true;
        building.zvauhti = range;
        const Object zombie = teeApina(1, position.x, position.y, 0, 1);
        building.onZombi = false;
        return zombie;
    }

    /// Reports a touch between the two, and waits for what follows.
    void touch(Object zombie, Object victim) {
        zombiHyokkaa(zombie, {victim});
        run(100);
    }

    /// The impulses of the hops that the zombie makes in 400 ticks.
    static std::vector<Vec2> hopsOf(Object zombie) {
        std::vector<Vec2> hops;
        for (int tick = 0; tick < 400; ++tick) {
            // Stopping the zombie before each tick means that a velocity seen afterwards comes
            // from that tick's hop and is not counted twice.
            zombie->body().setVelocity({});
            liikutaZombeja();
            if (zombie->body().velocity() != Vec2{}) {
                // Multiplying by mass and dividing by the physics scale turns the velocity back
                // into the impulse that caused it.
                hops.push_back(zombie->body().velocity() * (zombie->body().mass() / physics().scale()));
            }
        }
        return hops;
    }
};

TEST_F(Zombies, HopOverToTheHeroAndEatIt) {
    for (const Mode mode : {Mode::OnePlayer, Mode::Cooperation, Mode::DeathMatch}) {
        begin({.mode = mode});
        floorAt(700);
        const Object hero = level.syotti1 = heroes({300, 660}, {1500, 660});
        hero->zombiSyotti = true;
        const Object trunk = hero->karsa;
        zombieAt({700, 660}, 60);
        repeat(kZombieHopTime, liikutaZombeja);

        EXPECT_TRUE(app->runUntil([] { return play.peliohi == PlayState::Lost; }, 120000));
        run(100);
        // The zombie may reach the trunk or the body first, so the loss of either one is enough.
        EXPECT_TRUE(!hero || !trunk);
        EXPECT_GT(count("lihapala"), 0);
        EXPECT_EQ(play.toinenkuoli, mode == Mode::DeathMatch);
    }
}

TEST_F(Zombies, CostPointsOnceInThreeSecondsEachInAMatchForPoints) {
    begin({.mode = Mode::ForPoints, .weightless = true});
    heroes({300, 300});
    const Object first = zombieAt({300, 600});
    const Object second = zombieAt({600, 600});

    touch(first, level.norsu2);
    // This touch falls within the zombie's three seconds and costs nothing. The second zombie has
    // a wait of its own, so its touch below does cost 1000.
    touch(first, level.norsu2);
    EXPECT_EQ(play.points2, -1000);
    touch(second, level.norsu2);
    EXPECT_EQ(play.points2, -2000);
    // The first bite was reported 300 ago, so the next touch comes at 2900, still too early even
    // though it meets the other hero. The one after it comes at 3100 and counts, so a touch
    // without effect does not start the wait anew.
    run(2600);
    touch(first, level.norsu);
    EXPECT_EQ(play.points, 0);
    run(100);
    touch(first, level.norsu);
    EXPECT_EQ(play.points, -1000);

    // The zombie's wait has to be over, or the panda would be spared for that reason alone.
    run(3000);
    const Object panda = teePanda(900, 600, 0, 1);
    panda->bonuksia = 500;
    touch(first, panda);
    EXPECT_TRUE(panda);
    EXPECT_EQ(play.points + play.points2, -3000) << "it is nobody's panda";
    EXPECT_TRUE(isPlaying());
}

TEST_F(Zombies, BiteOnlyBaitsAndLooseThingsThatBreak) {
    const Object zombie = zombieAt({100, 100});
    const Object friendly = zombieAt({400, 100});
    const Object hoof = teeSeepra(700, 300, 0, 1)->state<Legs>().jalka[0];
    const Object ball = teeGraviPallo(100, 500, 0, 1);
    for (const Object spared : {friendly, friendly->state<Monkey>().apinahanta[0], hoof, ball}) {
        touch(zombie, spared);
        EXPECT_EQ(heard("Zombi"), 0) << spared->myName.text();
    }
    // The same hoof that was spared above is now bitten, so the bait mark is what decides.
    hoof->zombiSyotti = true;
    touch(zombie, hoof);
    EXPECT_EQ(heard("Zombi"), 1);
    EXPECT_FALSE(hoof);
}

TEST_F(Zombies, KnockATailLooseAndItsOwnerIsLost) {
    // The objective must be set before the monkey is built. Losing the tail then loses the level
    // although the monkey itself is still there.
    building.maaliksi = Objective::Protect;
    const Object monkey = teeApina(1, 600, 400, 0, 1);
    const Object tail = monkey->state<Monkey>().apinahanta[1];
    touch(zombieAt({100, 100}), tail);
    EXPECT_FALSE(tail->jointti);
    EXPECT_FALSE(tail->emitterinimi.empty()) << "it bleeds";
    EXPECT_TRUE(monkey);
    EXPECT_EQ(play.peliohi, PlayState::Lost);
}

TEST_F(Zombies, BiteADollsTargetThroughIt) {
    const Object calf = teePikkuNorsu(1, 900, 400, 0, 1);
    // The calf is far from the zombie and is never reported as touched; it goes only because the
    // doll stands for it.
    const Object doll = teeVoodooNukke(2, calf, 500, 400, 0, 1, 2.5);
    touch(zombieAt({100, 100}), doll);
    EXPECT_FALSE(doll);
    EXPECT_FALSE(calf);
}

TEST_F(Zombies, KillASnakeByBitingItsBody) {
    const Object head = teeKaarme(1, 5, 700, 400, 0, 1);
    const Object segment = objectsOf(layers.maailmaoliot, "kaarmekroppa").at(2);
    touch(zombieAt({100, 100}), segment);
    EXPECT_TRUE(head->tuhottu);
    EXPECT_FALSE(head->kaarmeaisti);
    // The bitten segment may be gone or merely loose, and the first check keeps a removed one from
    // being read.
    EXPECT_FALSE(segment && segment->jointti);
}

TEST_F(Zombies, ABiteComesToNothingIfEitherPartyGoes) {
    for (const bool zombieGoes : {false, true}) {
        const Object zombie = zombieAt({100, 100});
        const Object panda = teePanda(600, 400, 0, 1);
        // The removal comes between the report and its effect, so the delayed part has to notice
        // that one of the two is missing.
        zombiHyokkaa(zombie, {panda});
        (zombieGoes ? zombie : panda).remove();
        run(100);
        EXPECT_EQ(count("lihapala"), 0);
    }
}

TEST_F(Zombies, HopTowardsTheNearerBaitThatIsLeft) {
    struct Case {
        const char* what;
        std::optional<Vec2> first;
        std::optional<Vec2> second;
        Vec2 way;
    };
    // Distance is the sum of both axes: the first bait at 300 + 1 beats the second at 200 + 200,
    // although the second is nearer in a straight line. In the tie of 300 each the second wins,
    // and a bait at the same height gives a downward hop.
    for (const auto& [what, first, second, way] : {
             Case{"nearer along the axes", Vec2{-300, -1}, Vec2{200, 200}, {-1, -1}},
             Case{"a tie", Vec2{-200, 100}, Vec2{100, -200}, {1, -1}},
             Case{"level with it", Vec2{-200, 0}, {}, {-1, 1}},
             Case{"the first is gone", {}, Vec2{500, 300}, {1, 1}},
         }) {
        SCOPED_TRACE(what);
        begin({.weightless = true});
        const Object zombie = zombieAt(kCentre, 3);
        level.syotti1 = first ? box(kCentre + *first) : Object();
        level.syotti2 = second ? box(kCentre + *second) : Object();

        std::set<long> strengths;
        const std::vector<Vec2> hops = hopsOf(zombie);
        for (const Vec2 hop : hops) {
            // Multiplying by the expected direction makes a right hop positive. A hop the wrong
            // way would put a negative number into the set.
            strengths.insert({std::lround(hop.x * way.x), std::lround(hop.y * way.y)});
        }
        EXPECT_EQ(strengths, (std::set<long>{11, 12, 13}));
        // About one tick in four brings a hop, and about one hop in five a sound. The wide margins
        // leave room for chance.
        EXPECT_NEAR(static_cast<int>(hops.size()), 100, 30);
        EXPECT_NEAR(heard("Zombi"), 20, 13);
    }
}

TEST_F(Zombies, RestInAPauseAndOnlyStopSpinningWithoutABait) {
    const Object zombie = zombieAt(kCentre);
    zombie->body().setSpin(100);
    level.syotti1 = box({100, 100});
    play.paussi = true;
    // hopsOf resets the velocity but leaves the spin alone, so any change of spin comes from
    // liikutaZombeja.
    EXPECT_TRUE(hopsOf(zombie).empty());
    EXPECT_NEAR(zombie->body().spin(), 100, 0.01);

    play.paussi = false;
    level.syotti1.remove();
    EXPECT_TRUE(hopsOf(zombie).empty());
    EXPECT_NEAR(zombie->body().spin(), 0, 0.01);
}

} // namespace
} // namespace ronkoland
