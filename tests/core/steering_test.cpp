/*
 * Steers heroes with simulated fingers and checks the motion that results, then does the same for
 * the camera. A press and a drag set a throttle, or give impulses if building.ohjaus is set, and
 * the tests read velocity, momentum or position after a known time. Some pause the physics, so
 * that steering alone changes the speeds. The camera tests call peliZuumi or hold a finger still,
 * and read the scale and position of the world layers.
 */
#include "core/steering.hpp"

#include "core/camera.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kLeft{300, 600};
constexpr Vec2 kRight{900, 600};

class SteeringTest : public WorldTest {
protected:
    void hold(Vec2 from, Vec2 drag, int finger = 1) {
        app->press(from, finger);
        app->drag(from + drag, finger);
    }

    // Adds up body and trunk, because the forces between joined parts cancel out in the sum.
    // Dividing by the scale turns pixels into the units of the physics.
    static Vec2 momentum(Object hero) {
        Vec2 sum;
        for (const Object part : {hero, hero->karsa, hero->karsapaa}) {
            sum += part->body().velocity() * (part->body().mass() / physics().scale());
        }
        return sum;
    }

    static double massOf(Object hero) {
        return hero->body().mass() + hero->karsa->body().mass() + hero->karsapaa->body().mass();
    }

    /// How far the hero sinks in a second, once it has settled with a finger dragged so far up.
    double sinking(double z, bool byImpulse, double drag) {
        begin({.z = z});
        building.ohjaus = byImpulse;
        const Object hero = heroes(kCentre);
        hold(kLeft, {0, -drag});
        run(10'000);
        const double before = hero->y();
        const double speedBefore = momentum(hero).y / massOf(hero) * physics().scale();
        // Half the distance over two seconds is the speed in pixels per second, positive when
        // sinking, as y grows downwards. For impulses the speed at the start is taken off, which
        // leaves what was gained on the way.
        run(2000);
        // Impulses only hold the speed that there is.
        return (hero->y() - before) / 2 - (byImpulse ? speedBefore : 0);
    }
};

TEST_F(SteeringTest, TheHeroWeighsTheSameAtAnySizeAndHangsTrunkDown) {
    for (const double z : {0.3, 0.6, 1.0}) {
        begin({.z = z});
        const Object hero = heroes(kCentre);
        EXPECT_NEAR(massOf(hero), 48.8, 0.05);
        hold(kLeft, {0, -102 * z});
        run(10'000);
        EXPECT_GT(hero->karsapaa->y() - hero->y(), 70 * z);
    }
}

TEST_F(SteeringTest, TheHeroHoversAtAKnownDrag) {
    // Brackets the drag at which the hero hovers. By throttle it grows with the size, between 29.7
    // and 31.5 at z 0.3; by impulse it lies between 75 and 85 at each size.
    for (const double z : {0.3, 0.6, 1.0}) {
        EXPECT_GT(sinking(z, false, 99 * z), 0) << z;
        EXPECT_LT(sinking(z, false, 105 * z), 0) << z;
        EXPECT_GT(sinking(z, true, 75), 0) << z;
        EXPECT_LT(sinking(z, true, 85), 0) << z;
    }
}

TEST_F(SteeringTest, EachTickTakesTheBodyHalfwayToItsThrottle) {
    physics().pause();
    const Object hero = heroes(kCentre);
    hold(kLeft, {100, 0});
    EXPECT_EQ(hero->sprite().sequence(), "norsu2");
    // The drag of 100 asks for a speed of 170, and each 100 ms tick covers half of what is left: 0
    // to 85, to 127.5, to 148.75.
    for (const double speed : {85.0, 127.5, 148.75}) {
        run(100);
        EXPECT_TRUE(isNear(hero->body().velocity(), {speed, 0}));
    }
    app->lift(kLeft);
    run(500);
    EXPECT_TRUE(isNear(hero->body().velocity(), {148.75, 0}));
    EXPECT_EQ(hero->sprite().sequence(), "norsu1");
    EXPECT_EQ(timers().pendingCount(), 0);
}

TEST_F(SteeringTest, ImpulsesPushTheBodyAndTheSecondFingerTheTrunk) {
    physics().pause();
    building.ohjaus = true;
    const Object hero = heroes(kCentre);
    const int nodes = display().nodeCount();
    hold(kLeft, {100, 0});
    hold(kRight, {0, -100}, 2);
    hold(kCentre, {-300, 0}, 3);
    app->step();
    // One step gives the body 60 to the right and the trunk 30 upwards. The third finger drags 300
    // to the left, so any effect of it would show here.
    EXPECT_TRUE(isNear(momentum(hero), {60, -30}));
    EXPECT_EQ(display().nodeCount(), nodes + 4) << "a third finger has no markers";

    stopSteering();
    run(500);
    EXPECT_TRUE(isNear(momentum(hero), {60, -30}));
    EXPECT_EQ(display().nodeCount(), nodes);
}

TEST_F(SteeringTest, TwoPlayersEachKeepTheHeroOfTheHalfWhereTheyLanded) {
    begin({.mode = Mode::Cooperation});
    heroes({300, 300});
    // The fingers land on either side of the middle, at 639 and 640, and then drag across it. Only
    // the landing point decides whose hero they steer.
    hold({639, 500}, {200, 0});
    hold({640, 500}, {-200, 10}, 2);
    EXPECT_EQ(level.norsu->kaasu1, Vec2(200, 0));
    EXPECT_EQ(level.norsu2->kaasu1, Vec2(-200, 10));

    level.norsu2.remove();
    hold(kRight, {50, 50}, 3);
    app->lift(kRight, 2);
    run(200);
    // A finger on the half of the vanished hero must not become the second finger of the remaining
    // one.
    EXPECT_EQ(level.norsu->kaasu2, Vec2());
}

TEST_F(SteeringTest, TheSameSeedAndTouchesGiveTheSameGame) {
    const auto playOut = [&] {
        begin({.z = 0.6});
        floorAt();
        const Object hero = heroes({400, 600});
        for (int count = 0; count < 12; ++count) {
            teeLaatikko(chance().uniform(450, 800), 650 - 45 * count, 0, 0.5);
        }
        app->press(kLeft);
        for (int move = 0; move < 20; ++move) {
            app->drag(kLeft + Vec2{150, 0}.rotated(-40 * move));
            aani(Sound::Monkey);
            run(500);
        }
        EXPECT_GT(heard("suukko"), 0) << "the hero is to get among the crates";
        Polygon places{hero->position()};
        for (const NodeHandle node : physics().bodies()) {
            places.push_back(node->position());
        }
        return std::pair(places, sounds);
    };
    const auto first = playOut();
    // Compares positions exactly, without a tolerance, so one extra random draw or a changed order
    // of work can make this fail.
    EXPECT_EQ(playOut(), first);
}

class CameraTest : public WorldTest {
protected:
    CameraTest() {
        begin({.z = 0.5, .weightless = true});
        fitCameraToLevel();
    }

    static double zoom() { return layers.maailmaoliot->scale().x; }
};

TEST_F(CameraTest, AimsWithinTheLevelAndMovesOnlyTheWorld) {
    peliZuumi(Zoom::Pan, {900, 600});
    EXPECT_EQ(layers.runkoGroup->position(), Vec2());
    peliZuumi(Zoom::InAtOnce, {400, 300});
    // Ignored, since the camera is zoomed in already: the position still comes from {400, 300}.
    // Only the pan below moves the aim to this point.
    peliZuumi(Zoom::InAtOnce, {900, 600});
    EXPECT_EQ(layers.runkoGroup->position(), Vec2(-15, -15));
    peliZuumi(Zoom::Pan, {900, 600});
    for (const NodeHandle layer : layers.world()) {
        EXPECT_EQ(layer->position(), Vec2(-600, -387));
        EXPECT_EQ(layer->scale(), Vec2(1.5, 1.5));
    }
    EXPECT_EQ(layers.pelitekstit->scale(), Vec2(1, 1));
}

TEST_F(CameraTest, ZoomsInOnAFingerHeldStillAndOutWhenItLifts) {
    heroes(kCentre);
    app->tap(kLeft);
    run(4000);
    app->press(kLeft);
    app->drag(kLeft);
    run(4000);
    EXPECT_EQ(zoom(), 1) << "neither a tap nor a finger that moved";
    app->lift(kLeft);

    app->press(kLeft);
    // Zooming starts after 3000 ms and takes 500, so at 3250 ms the scale is halfway from 1 to
    // 1.5.
    run(3250);
    EXPECT_NEAR(zoom(), 1.25, 0.02);
    run(250);
    app->lift(kLeft);
    run(250);
    peliZuumi(Zoom::InAtOnce, kCentre);
    run(250);
    EXPECT_EQ(zoom(), 1) << "on its way out it still counts as zoomed";
}

TEST_F(CameraTest, NeverStaysZoomedByAccident) {
    peliZuumi(Zoom::In, kCentre);
    run(100);
    // Also has to cancel the zoom that is still running, or the scale would grow again during the
    // next second.
    peliZuumi(Zoom::OutAtOnce);
    run(1000);
    EXPECT_EQ(zoom(), 1);

    peliZuumi(Zoom::InAtOnce, kCentre);
    settings.a1 = true;
    // Zooms out first, so that the next request is refused because of a1 and not because the
    // camera is already zoomed in.
    peliZuumi(Zoom::OutAtOnce);
    peliZuumi(Zoom::InAtOnce, kCentre);
    EXPECT_EQ(zoom(), 1);
}

} // namespace
} // namespace ronkoland
