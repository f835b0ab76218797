#include "core/fire.hpp"
#include "core/stabs.hpp"
#include "objects/teeelukat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class WeightlessTest : public WorldTest {
protected:
    WeightlessTest() { begin({.weightless = true}); }

    // A small box made to pass for prey: its name, kind and flags are set by hand, so the tests
    // need no real animal with limbs and behaviour of its own.
    static Object creature(Vec2 position) {
        const Object made = box(position, 20);
        made->myName = "panda";
        made->tyyppi = Tyyppi::Elain;
        made->pistos = made->katseblokki = true;
        return made;
    }
};

using Bats = WeightlessTest;
using Snakes = WeightlessTest;
using Crocodiles = WeightlessTest;
using Fishes = WeightlessTest;

TEST_F(Bats, TurnBackFromAWallOnAnySideButNotFromSensesOrNamelessThings) {
    for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        for (const Name name : {Name("maa"), Name("aisti"), Name()}) {
            begin({});
            play.paussi = true; // No drift.
            const Object bat = teeLepakko(1, kCentre.x, kCentre.y, 0, 1, way.x * 100, way.y * 100);
            const Object wall = box(kCentre + way * 80, 20);
            wall->body().setType(BodyType::Static);
            wall->myName = name;
            run(400);
            // The speed along the original direction, so one pair of limits serves all four ways:
            // about 100 when the bat flies on, and between -90.1 and -40.9 when it has turned
            // back. Unhindered it covers only 40 units in this time.
            const double onwards = dot(bat->body().velocity(), way);
            EXPECT_NEAR(onwards, name == "maa" ? -65.5 : 100, name == "maa" ? 24.6 : 0.1);
        }
    }
}

TEST_F(Bats, DriftWithTheirSpeedCappedOnlyRightAndDown) {
    const Object bat = teeLepakko(1, 0, 0, 0, 1, 600, -600);
    run(320);
    EXPECT_NEAR(bat->body().velocity().x, 500, 0.1);
    // Negative y is upwards. The bat keeps its 600 in that direction, give or take a push of the
    // drift, while the 600 to the right is cut to 500.
    EXPECT_NEAR(bat->body().velocity().y, -600, 50.1);
}

class Spiders : public WeightlessTest {
protected:
    /// On the outer edge of the right strand of a wheel at the centre.
    static constexpr Vec2 kCaught{750, 400};
    static Object webWithSpider(int kind, Vec2 offset) {
        const Object web = teeTaustaSeitti(2, kCentre.x, kCentre.y, 0, 1);
        web->onHamy = true;
        // Web and spider refer to each other: the spider is built with its web, and the web gets
        // the spider here. The burning test finds the spider by this link.
        web->hamy = teeHamahakki(web, kind, offset.x, offset.y, 0, 1);
        return web;
    }
};

TEST_F(Spiders, AWebStopsWhatFliesIntoItsStrandsOnTheSideThatItIsMirroredTo) {
    for (const bool mirror : {false, true}) {
        begin({.weightless = true});
        teeTaustaSeitti(1, kCentre.x, kCentre.y, 0, 1, mirror);
        const Object left = box(kCentre + Vec2{-120, 100}, 10);
        const Object right = box(kCentre + Vec2{120, 100}, 10);
        left->body().setVelocity({0, -400});
        right->body().setVelocity({0, -400});
        run(1000);
        // Exactly zero, since the strands stop the box instead of slowing it. Its twin on the open
        // side has to keep its speed, which shows that only one half of the web has strands.
        EXPECT_EQ((mirror ? left : right)->body().velocity(), Vec2{});
        EXPECT_NEAR((mirror ? right : left)->body().velocity().y, -400, 0.1);
    }
}

TEST_F(Spiders, OnlyAHunterPouncesAndOnlyOnACreatureInView) {
    struct Case {
        int kind;
        Tyyppi caught;
        bool hidden;
        bool pounces;
    };
    for (const Case& each : {Case{2, Tyyppi::Elain, false, true}, Case{1, Tyyppi::Elain, false, false},
                             Case{2, Tyyppi::Esine, false, false}, Case{2, Tyyppi::Elain, true, false}}) {
        begin({.weightless = true});
        const Object spider = webWithSpider(each.kind, {300, 0})->hamy;
        const Object prey = creature(kCaught);
        prey->tyyppi = each.caught;
        // Losing a protected creature loses the level, so the play state tells whether the prey
        // was really caught.
        prey->maali = Objective::Protect;
        // The box is there in each case and only its place differs: at y 400 it stands between
        // spider and prey, at 500 it is out of the line of sight.
        box({830, each.hidden ? 400 : 500})->myName = "laatikko";
        run(1200);
        EXPECT_EQ(spider->x() < 900, each.pounces);
        EXPECT_EQ(play.peliohi == PlayState::Lost, each.pounces);
    }
}

TEST_F(Spiders, AFarPounceTakesLongerAndGoesOnThoughThePreyIsGone) {
    const Object spider = webWithSpider(2, {410, -100})->hamy;
    const Object prey = creature(kCaught);
    run(100);
    prey.remove();
    run(1000);
    EXPECT_EQ(spider->sprite().sequence(), "hamy2");
    // The whole swing is 130 degrees in 1500 ms. Of the 1100 ms run so far about 1030 belong to
    // the pounce, which gives 89 degrees; the tolerance of 3 allows for some 35 ms.
    EXPECT_NEAR(spider->ankkuri->rotation(), 130 * 1030.0 / 1500, 3);
    run(600);
    EXPECT_EQ(spider->sprite().sequence(), "hamy1");
    EXPECT_FALSE(spider->state<Spider>().hamyliikkuu);
    EXPECT_TRUE(isNear(spider->position(), kCaught, 40)) << "it stops at the first strand that it touches";
}

TEST_F(Spiders, ABurningWebDropsItsSpiderForTheTrunkToGrab) {
    begin({});
    const Object web = webWithSpider(2, {300, 0});
    const Object spider = web->hamy;
    run(500);
    // Gravity is on, so staying level shows that the web carries the spider before it burns.
    EXPECT_NEAR(spider->y(), kCentre.y, 1);
    sytytys(web, web);
    run(2500);
    EXPECT_GT(spider->y(), kCentre.y + 100);
    EXPECT_EQ(spider->tyyppi, Tyyppi::Elain);
}

TEST_F(Snakes, AreLaidOutBehindTheHeadWithSegmentsOfUnequalStrength) {
    begin({.z = 0.5});
    const Object head = teeKaarme(1, 6, 400, 400, 90, 4);
    // The head lies 10 units from the given point, times 0.5 for the world and 4 for the snake,
    // which makes 20. The turn of 90 degrees points that to the left.
    EXPECT_TRUE(isNear(head->position(), {380, 400}));
    EXPECT_TRUE(isNear(head->state<Snake>().kroppa1->jointti->anchor(), {440, 400}));
    EXPECT_TRUE(isNear(head->state<Snake>().kroppa2->position(), {720, 400}));
    EXPECT_TRUE(isNear(head->state<Snake>().kroppa2->jointti->anchor(), {690, 400}));
    std::vector<double> tailFirst;
    for (const Object segment : objectsOf(layers.maailmaoliot, "kaarmekroppa")) {
        tailFirst.push_back(segment->lujuus);
    }
    // The latest segment, at the tail, comes first. Read from the head, the strengths climb 150,
    // 450, 750, 1050 and then start over.
    EXPECT_EQ(tailFirst, (std::vector<double>{750, 450, 150, 1050, 750, 450, 150}));
}

TEST_F(Snakes, APinnedOneHangsUntilItsTailIsCutAndThenFallsWhole) {
    begin({});
    const Object head = teeKaarme(1, 6, 400, 400, 0, 1, false);
    const Object tail = head->state<Snake>().kroppa2;
    teeKaarme(1, 6, 900, 400, 0, 1, false);
    // Both snakes hang from one shared anchor.
    EXPECT_EQ(count("ankkuri"), 1);
    run(1000);
    EXPECT_TRUE(isNear(head->position(), {400, 410}, 5));
    tail->jointti.remove();
    run(1000);
    EXPECT_GT(head->y(), 490);
    // The snake is built with its head at y 410 and its tail at 240, 170 units apart, so less than
    // 175 means that it hasn't torn or stretched on the way down.
    EXPECT_LT(distance(head->position(), tail->position()), 175);
}

TEST_F(Snakes, TheFourHeadedOneIsACrossWithItsTailsAtTheMiddle) {
    const Object last = teeKaarme(5, 5, 700, 300, 33, 1);
    std::vector<Object> heads = objectsOf(layers.elukatGroup, "pkaarme");
    ASSERT_EQ(heads.size(), 4U);
    // The returned head is the last one built, the upper arm of the cross.
    EXPECT_EQ(heads.front(), last);
    const Vec2 middle{550, 300};
    const std::array ways{Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0}};
    for (std::size_t index = 0; index < ways.size(); ++index) {
        const Object tail = heads[index]->state<Snake>().kroppa2;
        // The arms lie straight along the axes, so the 33 degrees passed in have no effect, and
        // the middle is 150 units left of the given x.
        EXPECT_TRUE(isNear(heads[index]->position(), middle + ways[index] * 160));
        EXPECT_TRUE(isNear(tail->position(), middle + ways[index] * 10));
        EXPECT_EQ(tail->palasiksi, index % 2 == 0 ? BreakMode::CutLoose : BreakMode::Never);
    }
}

TEST_F(Snakes, WanderersShareOneTimerAndRestWhileTheGameIsPaused) {
    const Object still = teeKaarme(1, 2, 0, 0, 0, 1);
    const Object wanderer = teeKaarme(2, 2, 9000, 0, 0, 1);
    const int timersWithOne = timers().pendingCount();
    teeKaarme(3, 2, -9000, 0, 0, 1);
    // A second wanderer adds no timer.
    EXPECT_EQ(timers().pendingCount(), timersWithOne);

    // A head starts 10 units below the point it is built at, hence y 10.
    const auto hasMoved = [&] { return distance(wanderer->position(), {9000, 10}) > 20; };
    play.paussi = true;
    // Runs the full 30 seconds, as the condition must not come true during the pause.
    EXPECT_FALSE(app->runUntil(hasMoved, 30000));
    play.paussi = false;
    EXPECT_TRUE(app->runUntil(hasMoved, 30000));
    EXPECT_TRUE(isNear(still->position(), {0, 10}, 1));
}

TEST_F(Crocodiles, KeepTheirTurnAndTheirSensesReachAtAnySize) {
    for (const int flip : {1, -1}) {
        begin({.z = 0.5, .weightless = true});
        const Object jaws = teeKroko(400, 400, 90, 1, flip);
        run(500);
        EXPECT_NEAR(jaws->rotation(), 90, 0.1);
        // At 90 degrees the crocodile's length runs along y, so the sense lies 130 units above or
        // below it depending on the flip. The centre of mass lies on the same side, 55 units away.
        EXPECT_TRUE(isNear(jaws->krokoaisti->position(), {400, 400 - 130 * flip}));
        EXPECT_TRUE(isNear(jaws->body().centreOfMass(), {400, 400 - 55 * flip}));
    }
}

TEST_F(Fishes, SwimMouthFirstButNotOutOfWaterOrWithoutASense) {
    const Object swimmer = teeKala(1, 0, 0, 90, 1);
    const Object stranded = teeKala(1, 1000, 0, 90, 1);
    stranded->vedessa = false;
    const Object cargo = teeKala(1, 2000, 0, 90, 1, true);
    run(2000);
    EXPECT_GT(swimmer->y(), 100);
    // The fish may stray sideways, but by less than half of the way it has swum downwards, where
    // its mouth points at 90 degrees.
    EXPECT_LT(std::abs(swimmer->x()), swimmer->y() / 2);
    EXPECT_TRUE(isNear(stranded->position(), {1000, 0}));
    EXPECT_TRUE(isNear(cargo->position(), {2000, 0}));
    // A fish built without a sense ignores the 90 degrees passed in.
    EXPECT_EQ(cargo->rotation(), 0);
}

TEST_F(Fishes, APiranhaTurnsAfterItsPreyAndGivesUpAfterFifteenStrokesOrWhenItIsGone) {
    for (const bool vanishes : {false, true}) {
        begin({.weightless = true});
        const Object fish = teeKala(kPiranha, 0, 0, 0, 1);
        const Object prey = creature({-200, 250});
        run(200);
        // Far off in much the same direction, so the fish goes on chasing but can't get there
        // before it gives up.
        prey->setPosition({-5000, 5000});
        if (vanishes) {
            prey.remove();
        }
        run(4200);
        // At 4.4 seconds the chase is still on unless the prey is gone, and at 4.6 it is over:
        // fifteen strokes of about 300 ms make 4.5 seconds.
        EXPECT_NE(fish->state<Fish>().kohdeon, vanishes);
        EXPECT_EQ(fish->x() < -100 && fish->y() > 100, !vanishes);
        run(200);
        EXPECT_FALSE(fish->state<Fish>().kohdeon);
    }
}

} // namespace
} // namespace ronkoland
