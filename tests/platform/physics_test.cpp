/*
 * Checks bodies, joints, contacts and shapes with squares whose masses and speeds can be worked
 * out by hand. Lengths and speeds are in design units, while mass, force and impulse are in SI
 * units, and the world's scale converts between them. The fixture switches gravity off and starts
 * the world, so a body moves only as a test makes it. Contacts reach the handlers while the world
 * is stepped.
 */
#include "platform/platform_test.hpp"

namespace platform {
namespace {

class PhysicsTest : public PlatformTest {
protected:
    PhysicsTest() {
        physics().setGravity({});
        physics().start();
    }

    /// At the first scale, a square metre.
    static NodeHandle square(Vec2 centre, BodyType type = BodyType::Dynamic,
                             const Fixture& fixture = {.material = {2}}) {
        const NodeHandle node = stage()->add(Shape{.size = {30, 30}}, centre);
        node->addBody(type, fixture);
        return node;
    }
};

TEST_F(PhysicsTest, SpeedsAreInDesignUnitsAndPushesInSI) {
    // At 15 units to the metre the squares are 2 m wide and weigh 8 kg. An impulse of 16 gives 2
    // m/s, or 30 units a second; a force of 480 for 1/30 s gives the same.
    physics().setScale(15);
    const NodeHandle kicked = square({0, 0});
    const NodeHandle pushed = square({0, 100});
    const NodeHandle spun = square({0, 200});
    EXPECT_NEAR(kicked->body().mass(), 8, 1e-4);
    kicked->body().applyImpulse({16, 0});
    pushed->body().applyForce({480, 0});
    pushed->body().applyTorque(160);
    spun->body().setSpin(500);
    run(1000);
    EXPECT_TRUE(isNear(kicked->position(), {30, 0}));
    EXPECT_TRUE(isNear(pushed->body().velocity(), {30, 0})) << "a force acts for 1/30 s";
    // The square's inertia is 8 * (4 + 4) / 12, or 5.33, so a torque of 160 for 1/30 s adds one
    // radian a second.
    EXPECT_NEAR(pushed->body().spin(), toDegrees(1), 0.01);
    EXPECT_NEAR(spun->rotation(), 500, 0.01);

    physics().setGravity({0, 10});
    run(1000);
    EXPECT_TRUE(isNear(kicked->body().velocity(), {30, 150}));
}

TEST_F(PhysicsTest, ASensorHasItsWeightAndAMasslessBodyFreezesNothing) {
    EXPECT_NEAR(square({500, 0}, BodyType::Dynamic, {.material = {50}, .sensor = true})->body().mass(), 50, 1e-3);

    const NodeHandle carrier = square({0, 0});
    const NodeHandle sense = square({0, 0}, BodyType::Static, {.sensor = true});
    sense->body().setType(BodyType::Dynamic);
    sense->body().setFixedRotation(true);
    weld(carrier, sense, {});
    carrier->body().applyImpulse({3, 0});
    run(1000);
    // The impulse of 3 moves the pair at 1 m/s if the 2 kg carrier drags a body that counts as 1
    // kg. Had the massless body counted as immovable, the pair would stand still.
    EXPECT_TRUE(isNear(sense->body().velocity(), {30, 0}));
}

TEST_F(PhysicsTest, PlacingMovesABodyButScaleAndZoomDoNot) {
    const NodeHandle node = square({0, 0});
    node->body().setVelocity({60, 0});
    physics().pause();
    node->setPosition({300, 200});
    node->setScale(5);
    stage()->setScale(2);
    run(500);
    // The body still reaches from 285 to 315 despite the node's scale of 5, so a probe at 314
    // touches it and one at 320 with radius 1 does not.
    EXPECT_EQ(physics().overlapping(Circle{1, {314, 200}}), std::vector{node});
    EXPECT_TRUE(physics().overlapping(Circle{1, {320, 200}}).empty());
    physics().start();
    run(500);
    // The speed of 60 outlasts both the pause and the move: half a second adds 30.
    EXPECT_TRUE(isNear(node->position(), {330, 200}));
}

TEST_F(PhysicsTest, ContactsAreReportedForEachFixtureAndRemovalEndsNone) {
    const NodeHandle zone = stage()->add(Group{});
    std::string phases;
    const Fixture half{Circle{20}, {}, true};
    zone->addBody(BodyType::Static, std::vector{half, half}).onCollision = [&](const Collision& collision) {
        phases += collision.phase == ContactPhase::Began ? '(' : ')';
    };
    const NodeHandle visitor = square({0, 0}, BodyType::Dynamic, {.sensor = true});
    for (const Vec2 place : {Vec2{0, 0}, Vec2{200, 0}, Vec2{0, 0}}) {
        visitor->setPosition(place);
        step(2);
    }
    visitor.remove();
    step(2);
    // Two fixtures give two signs per event: in, out, in again. The visitor is then removed while
    // inside, and no closing pair follows.
    EXPECT_EQ(phases, "(())((");
}

TEST_F(PhysicsTest, AHandlerMayRemoveWhatIsStillToBeReported) {
    int calls = 0;
    for (int count = 0; count < 3; ++count) {
        square({count, 0})->body().onCollision = [&](const Collision&) {
            // Three overlapping squares make several contacts, and the first handler to run
            // removes every body, its own included. The contacts still waiting must then be
            // dropped, not delivered.
            stage()->clear();
            ++calls;
        };
    }
    step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(PhysicsTest, AnImpactIsTheImpulseThatStopsTheBody) {
    square({100, 0}, BodyType::Static);
    Body& body = square({0, 0})->body();
    double hardest = 0;
    // The member called force holds an impulse here: 150 units a second is 5 m/s, times 2 kg is
    // 10, shared by two corners.
    body.onImpact = [&](const Impact& impact) { hardest = std::max(hardest, impact.force); };
    body.setVelocity({150, 0});
    run(1000);
    EXPECT_NEAR(hardest, 5, 0.1) << "2 kg at 5 m/s, on each of two corners";
}

TEST_F(PhysicsTest, APivotsMotorTurnsItUpToItsLimitWithoutColliding) {
    const NodeHandle wheel = square({0, 0});
    wheel->body().onCollision = [](const Collision&) { ADD_FAILURE(); };
    // Both bodies lie in the same place, so the handler above would fail the test if jointed
    // bodies collided.
    const Joint axle = pivot(square({0, 0}, BodyType::Static), wheel, {}, -10, 60);
    axle->setMotor(90, 1000);
    run(500);
    EXPECT_NEAR(wheel->rotation(), 45, 0.1);
    run(1000);
    // At 90 degrees a second the wheel would have reached 135 by now; the limit of 60 holds it.
    EXPECT_NEAR(wheel->rotation(), 60, 2.1);
    // No joint comes of a body with itself, an empty handle or a node without a body; the handle
    // returned is empty.
    EXPECT_FALSE(pivot(wheel, wheel, {}) || weld(wheel, {}, {}) || weld(wheel, newGroup(stage()), {}));
}

TEST_F(PhysicsTest, APolygonOfManyCornersInEitherWindingKeepsItsArea) {
    for (const int corners : {9, 14, 20}) {
        Polygon polygon;
        for (int index = 0; index < corners; ++index) {
            // Fourteen corners run the other way round. Box2D takes at most eight corners in one
            // polygon, so these shapes must be split without losing area.
            polygon.push_back(Vec2{90, 0}.rotated((corners == 14 ? -360.0 : 360.0) * index / corners));
        }
        // The radius of 90 is 3 m, hence the 9 for its square. At density 1 the mass equals the
        // area.
        const double area = corners * 9 * std::sin(toRadians(360.0 / corners)) / 2;
        EXPECT_NEAR(square({}, BodyType::Dynamic, {polygon, {1}})->body().mass(), area, 1e-3) << corners;
    }
}

TEST_F(PhysicsTest, ASliverAtAnyAngleIsAShapeThatReachesAllItsCorners) {
    // A fixed seed gives the same slivers on each run, so a failure can be repeated.
    Random random(1);
    for (int round = 0; round < 5000; ++round) {
        const double length = round % 10 == 0 ? random.uniform(0, 1) : 600;
        const double width = std::pow(10, random.uniform(-6, 0));
        // Even rounds lie exactly along an axis and odd ones up to a degree off it, with a
        // thickness from a millionth of a unit up to one.
        const double angle = 90 * random.between(0, 3) + (round % 2 == 0 ? 0 : random.uniform(-1, 1));
        Polygon sliver;
        for (int count = random.between(1, 12); count > 0; --count) {
            sliver.push_back(Vec2{random.uniform(0, length), random.uniform(0, width)}.rotated(angle));
        }
        const NodeHandle node = square({}, BodyType::Dynamic, {sliver, {1}});
        for (const Vec2 corner : sliver) {
            ASSERT_FALSE(physics().overlapping(Circle{1, corner}).empty()) << testing::PrintToString(sliver);
        }
        // A sliver left behind could answer for the next one's corners.
        node.remove();
    }
}

} // namespace
} // namespace platform
