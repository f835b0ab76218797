/*
 * Checks the node tree, sprites, the viewport and touch by building small scenes on a fresh engine
 * and stepping it. Handles are compared before and after removal, bounds and frames against
 * worked-out places. For touch, listeners write their one-letter names into a shared string, so
 * one comparison shows both who was asked and in which order. Posted touches reach the listeners
 * in a step, which offered() takes care of.
 */
#include "platform/platform_test.hpp"

namespace platform {
namespace {

using NodeTest = PlatformTest;

TEST_F(NodeTest, RemovalEmptiesEveryHandleIntoTheTree) {
    const NodeHandle group = newGroup(stage());
    const NodeHandle child = newCircle(group, {}, 10);
    const NodeHandle other = newCircle(stage(), {}, 10);
    child->addBody(BodyType::Dynamic, Fixture{});
    other->addBody(BodyType::Dynamic, Fixture{});
    const Joint joint = pivot(child, other, {});
    ASSERT_TRUE(joint);

    group.remove();
    // Removing the group takes its child along, and the child's body takes the joint, so handles
    // that were not removed themselves read as empty too.
    EXPECT_FALSE(group || child || joint);
    EXPECT_EQ(physics().bodies(), std::vector{other});
    step();

    // New nodes take over the old ones' slots, and most likely their memory.
    for (int count = 0; count < 10; ++count) {
        newGroup(stage());
    }
    EXPECT_FALSE(group || child || joint);
    child.remove();
    joint.remove();
    // Eleven is `other` plus the ten new groups: removing through the two stale handles must not
    // hit a node that now sits in a reused slot.
    EXPECT_EQ(display().nodeCount(), 11);
    EXPECT_DEATH(child->x(), "empty handle");
}

TEST_F(NodeTest, BoundsFollowScaleTurnAndPivot) {
    const NodeHandle group = newGroup(stage());
    const NodeHandle bar = newRect(group, {100, 0}, {200, 50});
    group->setPivot({100, 0});
    EXPECT_TRUE(isNear(bar->screenBounds().topLeft, {100, 0}));
    group->setScale(Vec2{-2, 1});
    group->setRotation(90);
    // Relative to the pivot the bar spans x 0 to 200 and y 0 to 50. Scaling makes x -400 to 0, the
    // quarter turn maps (x, y) to (-y, x), and adding the pivot (100, 0) back gives x 50 to 100
    // and y -400 to 0.
    EXPECT_TRUE(isNear(bar->screenBounds().topLeft, {50, -400}));
    EXPECT_TRUE(isNear(bar->screenBounds().size, {50, 400}));
}

TEST_F(NodeTest, ASpriteLoopsThroughItsSequence) {
    static constexpr std::array kSequences{Sequence{"rest"}, Sequence{"fly", 3, 4, 400}};
    addPicture("sheet.png", 30, 20, [](int, int) { return kWhite; });
    // The picture list is written on restart, so a sheet added before it is known to the new
    // engine.
    restart();
    Sprite sprite("sheet.png", {10, 10}, kSequences);
    run(150);
    sprite.play("fly");
    // Half a frame in, so that the checks fall mid-frame: four frames in 400 ms last 100 ms each.
    // Frames count from 1 along the rows of a 3 by 2 sheet, so frame 3 is at (20, 0), frame 6 at
    // (20, 10), and then 3 comes again.
    run(50);
    for (const Vec2 corner : {Vec2{20, 0}, Vec2{0, 10}, Vec2{10, 10}, Vec2{20, 10}, Vec2{20, 0}}) {
        EXPECT_EQ(sprite.frameArea().topLeft, corner);
        run(100);
    }
}

TEST(Viewport, ShowsMarginsFromFourByThreeToSixteenByNine) {
    struct Case {
        Vec2 window, topLeft;
    };
    // The design is 1300 by 800. At 1024 by 768 its width fills the window and 975 units fit in
    // height, which leaves 87.5 above and below. The taller 600 by 1000 and the wider 3440 by 1440
    // keep the margins of the nearest allowed shape.
    for (const auto [window, topLeft] :
         {Case{{1024, 768}, {0, -87.5}}, Case{{1280, 800}, {0, -6.25}}, Case{{1920, 1080}, {-61.11, 0}},
          Case{{3440, 1440}, {-61.11, 0}}, Case{{600, 1000}, {0, -87.5}}}) {
        const Viewport viewport(window);
        EXPECT_TRUE(isNear(viewport.toDesign({0, 0}), topLeft));
        EXPECT_TRUE(isNear(viewport.toDesign(window / 2), {650, 400}));
    }
}

class TouchTest : public PlatformTest {
protected:
    NodeHandle listener(NodeHandle node, char name, bool takes = false) {
        // The comma operator notes the name first and then returns `takes`, which says whether the
        // touch stops here.
        node->onTouch = [this, name, takes](const Touch&) { return _offers += name, takes; };
        return node;
    }
    static NodeHandle square(NodeHandle parent) { return newRect(parent, {0, 0}, {100, 100}); }

    /// The names of the listeners that were offered the touch.
    std::string offered(TouchPhase phase, Vec2 point, int finger = 1) {
        touches().post(finger, phase, point);
        step();
        // Emptying the string here keeps one call's offers out of the next call's result.
        return std::exchange(_offers, {});
    }
    void tap(Vec2 point) {
        offered(TouchPhase::Began, point);
        offered(TouchPhase::Ended, point);
    }

private:
    std::string _offers;
};

TEST_F(TouchTest, GoesFrontToBackUntilTaken) {
    const NodeHandle back = listener(square(stage()), 'z');
    listener(square(stage()), 't', true);
    const NodeHandle group = listener(newGroup(stage()), 'g');
    listener(square(group), 'b');
    listener(newCircle(group, {50, 50}, 50, kTransparent), 'a');
    EXPECT_EQ(offered(TouchPhase::Began, {2, 2}), "abgt") << "by bounds, whatever is painted there";
    EXPECT_EQ(offered(TouchPhase::Moved, {150, 2}), "") << "nothing holds on to a finger";

    group->setAlpha(0);
    back->toFront();
    // An invisible group drops out together with its children, and 'z' now comes before 't', which
    // takes the touch.
    EXPECT_EQ(offered(TouchPhase::Ended, {2, 2}), "zt");
}

TEST_F(TouchTest, IsOfferedOnlyToWhatWasThereAndStillIs) {
    listener(square(stage()), 'k');
    const NodeHandle removed = listener(square(stage()), 'r');
    const NodeHandle front = square(stage());
    // The handler goes on using its captures after removing its own node, so the function must
    // survive that removal until it returns.
    front->onTouch = [&](const Touch&) {
        front.remove();
        removed.remove();
        listener(square(stage()), 'n')->toBack();
        return false;
    };
    EXPECT_EQ(offered(TouchPhase::Began, {50, 50}), "k");
}

TEST_F(TouchTest, FollowsEachFingerFromLandingToLifting) {
    std::vector<Touch> seen;
    square(stage())->onTouch = [&](const Touch& touch) { return seen.push_back(touch), true; };
    offered(TouchPhase::Moved, {5, 5});
    offered(TouchPhase::Began, {10, 10});
    offered(TouchPhase::Began, {20, 20}, 2);
    ASSERT_EQ(seen.size(), 1U) << "neither a finger that never landed, nor a second one without multitouch";

    touches().setMultitouch(true);
    offered(TouchPhase::Began, {30, 30}, 3);
    // Posted without a step in between, so the cancel that follows must already carry the new
    // place (40, 40) while keeping the landing point as its start.
    touches().post(1, TouchPhase::Moved, {40, 40});
    touches().cancelAll();
    offered(TouchPhase::Ended, {50, 50});
    ASSERT_EQ(seen.size(), 5U);
    EXPECT_TRUE(seen[3].phase == TouchPhase::Cancelled && seen[4].phase == TouchPhase::Cancelled);
    EXPECT_EQ(seen[3].start, Vec2(10, 10));
    EXPECT_EQ(seen[3].position, Vec2(40, 40));
    EXPECT_EQ(seen[4].id, 3);
}

TEST_F(TouchTest, AnAlertTakesEveryTouchUntilOneOfItsButtonsIsPressed) {
    listener(newRect(stage(), {0, 0}, kContentSize), 's');
    offered(TouchPhase::Began, {5, 5});
    std::vector<int> answers;
    showAlert("Reset", "Are you sure?", {"No", "Yes"}, [&](int button) { answers.push_back(button); });
    // The button is reached as the last child of the last child, "Yes" being the last label. A
    // change in the order in which an alert builds its nodes breaks this path.
    const Vec2 yes =
        display().overlay()->children().back()->children().back()->children().back()->screenBounds().centre();

    EXPECT_EQ(offered(TouchPhase::Ended, yes), "");
    EXPECT_TRUE(answers.empty()) << "the finger that opened it presses nothing by lifting";
    EXPECT_EQ(offered(TouchPhase::Began, yes), "");
    // Pressing on the button but lifting elsewhere is no answer; the tap below does both on it.
    // Answers count from 1, so "Yes" is 2.
    EXPECT_EQ(offered(TouchPhase::Ended, {5, 5}), "");
    tap(yes);
    EXPECT_EQ(answers, std::vector{2});
    EXPECT_EQ(offered(TouchPhase::Began, yes), "s");
}

} // namespace
} // namespace platform
