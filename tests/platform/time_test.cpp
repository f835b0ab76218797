/*
 * Drives timers, tweens and collisions through a silent engine, and the Pacer by itself. Engine
 * time moves only when a test calls step or run, at 60 steps a second, so a step lasts about 16.7
 * ms and results are exact rather than dependent on the machine. The Pacer is fed elapsed times
 * counted in steps and answers how many steps to run, so its tests need no display.
 */
#include <algorithm>

#include "platform/backend/pacer.hpp"
#include "platform/platform_test.hpp"

namespace platform {
namespace {

using TimeTest = PlatformTest;
using TweenTest = PlatformTest;

TEST_F(TimeTest, AStepRunsTouchesTimersTweensAndThenCollisions) {
    std::string order;
    const NodeHandle first = newCircle(stage(), {100, 100}, 20);
    first->onTouch = [&](const Touch&) { return order += "touch ", true; };
    first->addBody(BodyType::Dynamic, {.sensor = true}).onCollision = [&](auto&) { order += "collision"; };
    newCircle(stage(), {100, 100}, 20)->addBody(BodyType::Static, Fixture{});
    after(20, [&] { order += "timer "; });
    tween(first, {.time = 20, .alpha = 0.5, .onComplete = [&] { order += "tween "; }});
    // After 16.7 ms neither the timer nor the tween, both 20 ms long, is due. The next step
    // reaches 33.3 ms, and with physics started and a touch posted all four callbacks fall into
    // it.
    step();

    physics().start();
    touches().post(1, TouchPhase::Began, {100, 100});
    step();
    EXPECT_EQ(order, "touch timer tween collision");
}

TEST_F(TimeTest, TimersFireByDueTimeAndThenByAge) {
    std::string order;
    Timer doomed;
    after(30, [&] { order += 'c'; });
    // All four timers come due within the second step, so this one cancels a timer that is already
    // due but has not yet fired.
    after(20, [&] { order += 'a', doomed.cancel(); });
    after(20, [&] { order += 'b'; });
    doomed = after(25, [&] { order += 'x'; });
    step();
    EXPECT_EQ(order, "");
    step();
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(timers().pendingCount(), 0);
}

TEST_F(TimeTest, ARepeatingTimerNeverDriftsAndCanEndItself) {
    int ticks = 0;
    const Timer timer = every(33, [&] {
        if (++ticks == 2000) {
            timer.cancel();
        }
    });
    run(33'000);
    // A timer that counted each interval from the step in which it fired would take two steps,
    // 33.3 ms, per tick and reach only 990 here.
    EXPECT_EQ(ticks, 1000);
    run(40'000);
    // By 73,000 ms an uncancelled timer would have ticked 2212 times.
    EXPECT_EQ(ticks, 2000);
}

TEST_F(TimeTest, ABodyMadeInACollisionAndRemovedAMomentLaterIsStillSeen) {
    physics().start();
    newCircle(stage(), {500, 100}, 20)->addBody(BodyType::Dynamic, Fixture{});
    newCircle(stage(), {100, 100}, 20)->addBody(BodyType::Dynamic, Fixture{});
    int seen = 0;
    NodeHandle probe;
    newCircle(stage(), {100, 100}, 20)->addBody(BodyType::Static, {.sensor = true}).onCollision = [&](auto&) {
        probe = newCircle(stage(), {500, 100}, 20);
        probe->addBody(BodyType::Static, {.sensor = true}).onCollision = [&](auto&) { ++seen; };
        // 10 ms is less than a step, so the removal is due in the next step, where timers run
        // ahead of collisions. The probe's overlap must be reported all the same.
        after(10, [&] { probe.remove(); });
    };
    step(4);
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(probe);
}

TEST_F(TimeTest, AGroupTakesItsTimersWithIt) {
    int calls = 0;
    {
        TimerGroup group;
        group.every(100, [&] { ++calls; });
        group.after(500, [&] { calls += 100; });
        run(200);
    }
    run(1000);
    // Two ticks fall within the first 200 ms. The group's end cancels both timers, or the second
    // would have added 100 at 500 ms.
    EXPECT_EQ(calls, 2);
}

/// The steps of each frame on a display that shows one every `period` steps, give or take.
std::vector<int> stepsOfFrames(double period, int frames) {
    Pacer pacer;
    pacer.stepsFor(0);
    Random jitter(1);
    std::vector<int> steps;
    double last = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        // The jitter shifts each frame's own time and does not add up, but the gap between two
        // frames can be off by up to 0.16 of a step.
        const double time = frame * period + jitter.uniform(-0.08, 0.08);
        steps.push_back(pacer.stepsFor(time - std::exchange(last, time)));
    }
    return steps;
}

TEST(Pacer, KeepsRealTimeOnEveryDisplay) {
    for (const double hertz : {30.0, 50.0, 56.0, 59.94, 60.0, 64.0, 75.0, 144.0}) {
        int total = 0;
        for (const int steps : stepsOfFrames(60 / hertz, 6000)) {
            total += steps;
        }
        // At 144 Hz, for example, 6000 frames last 2500 steps, and the total may be out by no more
        // than 2.
        EXPECT_NEAR(total, 6000 * 60 / hertz, 2) << hertz;
    }
}

TEST(Pacer, JitterNeitherSkipsNorDoublesAStep) {
    for (const int period : {1, 2}) {
        const std::vector<int> steps = stepsOfFrames(period, 1000);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), period), 1000);
    }
}

TEST(Pacer, KeepsRealTimeWhenTheDisplayDoesNotWait) {
    Pacer pacer;
    double time = 0;
    double elapsed = 0;
    for (int total = 0; total < 6000; time += elapsed) {
        const int steps = pacer.stepsFor(elapsed);
        total += steps;
        // A frame that ran steps costs 0.05 of a step; otherwise the loop sleeps until just past
        // the next one. The time slept must add up to the steps run.
        elapsed = steps > 0 ? 0.05 : pacer.timeToNextStep() + 0.005;
    }
    EXPECT_NEAR(time, 6000, 2);
}

TEST(Pacer, DropsTheTimeOfAStall) {
    Pacer pacer;
    EXPECT_LE(pacer.stepsFor(600), 4);
    // The rest of the stall is not kept as a debt, so the next frame gets its usual single step.
    EXPECT_EQ(pacer.stepsFor(1), 1);
}

TEST_F(TweenTest, WaitsOutItsDelayAndEndsExactly) {
    const NodeHandle node = newGroup(stage());
    double endedAt = 0;
    tween(node, {.time = 200, .delay = 100, .x = 0.3, .rotation = 720, .onComplete = [&] { endedAt = now(); }});
    run(50);
    node->setRotation(360);
    run(150);
    EXPECT_DOUBLE_EQ(node->x(), 0.15);
    // At 200 ms the tween is halfway through its 200 ms run: 360 + (720 - 360) / 2 = 540. Starting
    // from the rotation at creation, 0, would give 360.
    EXPECT_DOUBLE_EQ(node->rotation(), 540) << "from the value that it had when the delay ended";
    run(500);
    EXPECT_EQ(node->position(), Vec2(0.3, 0));
    EXPECT_EQ(endedAt, 300);
}

TEST_F(TweenTest, RunsFromGivenValuesBesideAnotherTween) {
    const NodeHandle node = newCircle(stage(), {10, 20}, 5);
    tweenFrom(node, {.time = 200, .delay = 100, .scale = Vec2{3, 5}, .alpha = 0});
    tween(node, {.time = 400, .y = 100});
    // The given values apply at once, not only when the delay ends.
    EXPECT_EQ(node->alpha(), 0);
    run(200);
    // Halfway from (3, 5) back to the node's own (1, 1), while the other tween has taken y from 20
    // to 60.
    EXPECT_EQ(node->scale(), Vec2(2, 3));
    EXPECT_EQ(node->position(), Vec2(10, 60));
    run(200);
    EXPECT_EQ(node->alpha(), 1);
    EXPECT_EQ(tweens().runningCount(), 0);
}

TEST_F(TweenTest, EasesInAndOut) {
    const NodeHandle in = newGroup(stage());
    const NodeHandle out = newGroup(stage());
    tween(in, {.time = 1000, .x = 100, .easing = Easing::InExpo});
    tween(out, {.time = 1000, .x = 100, .easing = Easing::OutExpo});
    run(500);
    // Halfway, the exponential curve has covered about 2^-5 of the distance, some 3 of 100, and
    // its mirror image some 97.
    EXPECT_NEAR(in->x(), 3, 0.2);
    EXPECT_NEAR(out->x(), 97, 0.2);
    run(500);
    EXPECT_EQ(Vec2(in->x(), out->x()), Vec2(100, 100));
}

TEST_F(TweenTest, RemovalAndCancellingMakeNoCallback) {
    // The callback fails the test, so this one change can be given to all three tweens below.
    const Change change{.time = 200, .x = 100, .onComplete = [] { ADD_FAILURE(); }};
    const NodeHandle group = newGroup(stage());
    const NodeHandle kept = newGroup(stage());
    tween(newGroup(group), change);
    const Tween cancelled = tween(kept, change);
    run(100);
    group.remove();
    cancelled.cancel();
    EXPECT_FALSE(tween(group, change));
    run(500);
    // The cancelled tween leaves the node where it was, halfway after 100 of 200 ms.
    EXPECT_EQ(kept->x(), 50);
}

} // namespace
} // namespace platform
