/*
 * Tests three charms: a doll that passes pushes, fire and cuts on to its target, a ball that turns
 * gravity at intervals, and a sensor that shelters what is inside it from a blast. The doll tests
 * start in a weightless world where the doll drifts to the right, and some measure its effect as
 * the momentum that the target has gained.
 */
#include "core/blast.hpp"
#include "core/fire.hpp"
#include "core/shredding.hpp"
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class Doll : public WorldTest {
protected:
    Doll() {
        begin({.weightless = true});
        target = teePanda(300, 600, 0, 1);
        doll = teeVoodooNukke(2, target, 300, 200, 0, 1, 2.5);
        doll->body().setVelocity({40, 0});
    }

    // Dividing the velocity by the scale turns pixels into metres, and times the mass that gives
    // newton seconds.
    Vec2 impulseSoFar() const { return target->body().velocity() * (target->body().mass() / physics().scale()); }

    Object target;
    Object doll;
};

TEST_F(Doll, FloatsAndPushesItsTargetTheWayThatItMoves) {
    physics().setGravity({0, 9.8});
    target->body().setGravityScale(0);
    run(950);
    EXPECT_NEAR(doll->y(), 200, 0.01);
    // Three pushes of 10 fit into 950 ms, along x because the doll moves that way.
    EXPECT_TRUE(isNear(impulseSoFar(), {3 * 10, 0}));
}

TEST_F(Doll, RestsWhileThePhysicsIsPaused) {
    physics().pause();
    run(3050);
    physics().start();
    // One push is due and not a backlog: the 3050 ms spent paused must not count towards the
    // interval.
    run(300);
    EXPECT_TRUE(isNear(impulseSoFar(), {10, 0}));
}

TEST_F(Doll, EndsWithEitherParty) {
    target.remove();
    run(350);
    EXPECT_FALSE(doll->voodoonukke);
    EXPECT_FALSE(doll->voodootimer);

    target = teePanda(900, 600, 0, 1);
    doll = teeVoodooNukke(2, target, 900, 200, 0, 1, 2.5);
    doll->body().setVelocity({40, 0});
    doll.remove();
    run(350);
    EXPECT_TRUE(isNear(impulseSoFar(), {}));
}

TEST_F(Doll, PassesFireOnToItsTarget) {
    sytytys({}, doll);
    run(900);
    EXPECT_TRUE(target->palava);
    run(200);
    EXPECT_TRUE(target->paloaika);
    EXPECT_FALSE(doll->voodootimer);
}

TEST_F(Doll, PassesACutOnToItsHeroAndLeavesTheOtherBe) {
    begin({.mode = Mode::ForPoints, .weightless = true});
    doll = teeVoodooNukke(1, heroes({200, 300}), 600, 600, 0, 1, 10);
    // Its rule makes the box act as a saw on the doll, which costs the first hero 500 points.
    // Shredding the doll outright still leaves both heroes alive.
    box({600, 600})->setRule(onSirkkeliCollision);
    run(100);
    EXPECT_EQ(play.points, -500);

    silppuriin(doll);
    run(100);
    EXPECT_TRUE(level.norsu && level.norsu2);
    EXPECT_EQ(play.points2, 0);
}

using GravityBall = WorldTest;

TEST_F(GravityBall, TurnsTheGravityAtEachTickUntilItIsGone) {
    for (const bool slow : {false, true}) {
        begin({});
        const double tick = slow ? 2000 : 500;
        const Object ball = teeGraviPallo(600, 400, -90, 1, slow);
        run(tick - 50);
        EXPECT_TRUE(isNear(physics().gravity(), {0, 9.8}));
        run(100);
        EXPECT_TRUE(isNear(physics().gravity(), {10, 0}));

        // At -90 the ball pulls to the right; at 185, nearly upside down, it pulls up. The clock
        // stands 50 ms past a tick, so waiting one interval takes in one more.
        ball->setRotation(185);
        run(tick);
        EXPECT_TRUE(isNear(physics().gravity(), {0, -10}));
        ball.remove();
        run(tick);
        EXPECT_TRUE(isNear(physics().gravity(), {0, -10}));
    }
}

using Shelter = WorldTest;

TEST_F(Shelter, KeepsABlastOffWhatIsInsideIt) {
    begin({.weightless = true});
    teeSensori(3, 500, 400, 0, 0.5, 1);
    const Object inside = teePanda(500, 350, 0, 1);
    const Object leaver = teePanda(500, 450, 0, 1);
    run(50);
    // It ends up at (700, 450) while the other stays at (500, 350), both about 112 from the blast
    // at (600, 400). With equal distances, the shelter makes the difference.
    leaver->setX(700);
    run(50);

    dynamiittiPum2({600, 400}, 1);
    run(200);
    ASSERT_TRUE(inside);
    EXPECT_TRUE(isNear(inside->position(), {500, 350}));
    EXPECT_FALSE(leaver);
}

} // namespace
} // namespace ronkoland
