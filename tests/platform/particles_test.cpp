/*
 * Runs one emitter at a time on simulated time and counts or measures the particles it has made.
 * emitterOf() clears the particle system, defines a type, attaches an emission and starts it, so a
 * test can call it again in a loop. A timer from the fixture drives the updates, which is why many
 * expectations allow for a step more or less.
 */
#include "platform/platform_test.hpp"

namespace platform {
namespace {

class ParticleTest : public PlatformTest {
protected:
    static constexpr Vec2 kSource{600, 400};

    ParticleTest() {
        addPicture("dot.png", 8, 8, [](int, int) { return kWhite; });
        restart();
        every(33, [] { particles().update(); });
    }

    static Emitter& emitterOf(ParticleType type, Emission emission, bool looping = false, double rotation = 0) {
        // Frees the names "dot" and "source", which the previous pass of a loop has used.
        particles().cleanUp();
        type.image = "dot.png";
        emission.type = "dot";
        particles().define("dot", type);
        particles().newEmitter("source", stage(), kSource, rotation, {looping});
        Emitter& emitter = *particles().emitter("source");
        emitter.attach(emission);
        emitter.start();
        return emitter;
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAfterItsDelayForItsDuration) {
    for (const bool looping : {false, true}) {
        Emitter& emitter = emitterOf({.lifetime = 9000}, {.perSecond = 20, .duration = 1000, .delay = 500}, looping);
        run(450);
        EXPECT_EQ(particles().particleCount(), 0);
        run(550);
        EXPECT_NEAR(particles().particleCount(), 10, 1);
        run(2200);
        emitter.stop();
        run(2000);
        // A cycle is 500 ms of delay and 1000 of emission, 20 particles. By 3200 ms a looping
        // emitter has finished two cycles and is in its third delay, hence 40. The lifetime of
        // 9000 keeps the early ones alive until the count.
        EXPECT_EQ(particles().particleCount(), looping ? 40 : 20);
    }
}

TEST_F(ParticleTest, ABurstComesAtOnceAndLivesItsLifetime) {
    emitterOf({.lifetime = 500}, {.perSecond = 30}).burst();
    run(50);
    EXPECT_EQ(particles().particleCount(), 30);
    // Frozen time must not age the particles: without these 2000 ms they are 450 old at the next
    // check and 650 at the last, on either side of their lifetime of 500.
    particles().freeze();
    run(2000);
    particles().wake();
    run(400);
    EXPECT_EQ(particles().particleCount(), 30);
    run(200);
    EXPECT_EQ(particles().particleCount(), 0);
}

TEST_F(ParticleTest, FliesWhereTheEmitterAimsAndFadesOnTime) {
    Emitter& emitter =
        emitterOf({.speed = 50, .alpha = {0, 0, 2, -1, 500}, .scale = {.inSpeed = 1}, .weight = 0.1}, {}, false, 90);
    emitter.scale = 2;
    run(1033);
    const Emitter::Particle& particle = emitter.particles.at(0);
    // A speed of 50, doubled by the emitter's scale, gives 100 to the right in a second at a
    // rotation of 90; the weight pulls it down meanwhile.
    EXPECT_TRUE(isNear(particle.position, kSource + Vec2{100, 90}, 5));
    // Alpha climbs by 2 a second to 1 at 500 ms, then falls by 1 a second, so half is left after
    // one second.
    EXPECT_NEAR(particle.alpha, 0.5, 0.05);
    EXPECT_NEAR(particle.scale, 2, 0.05);
}

TEST_F(ParticleTest, StartsOnItsLineOrRing) {
    for (const EmissionShape shape : {EmissionShape::Line, EmissionShape::Ring}) {
        Emitter& emitter = emitterOf({.shape = shape, .radius = 100}, {.perSecond = 200});
        run(1000);
        Polygon places;
        for (const Emitter::Particle& particle : emitter.particles) {
            places.push_back(particle.position);
            EXPECT_TRUE(shape == EmissionShape::Line || std::abs(distance(particle.position, kSource) - 100) < 0.01);
        }
        EXPECT_TRUE(isNear(Rect::enclosing(places).size, {200, shape == EmissionShape::Line ? 0 : 200}, 8));
    }
}

TEST_F(ParticleTest, GoesOnLeavingTheScreenOnlyIfItsTypeSaysSo) {
    for (const bool removed : {true, false}) {
        emitterOf({.speed = 1000, .removedOffScreen = removed}, {});
        run(900);
        EXPECT_EQ(particles().particleCount(), removed ? 0 : 1);
    }
}

TEST_F(ParticleTest, CarriersEndWithTheirParticles) {
    const auto carrier = [](NodeHandle group, Vec2 position) {
        const NodeHandle node = group->add(Group{}, position);
        // Bodies that are sensors fall without pushing each other, though all five start in one
        // place.
        node->addBody(BodyType::Dynamic, {Circle{2}, {}, true});
        return node;
    };
    physics().start();
    Emitter& emitter = emitterOf({.makeCarrier = carrier}, {.perSecond = 5});
    emitter.burst();
    run(500);
    EXPECT_GT(emitter.particles.at(0).position.y, kSource.y + 20);
    // Taking away the node that carries a particle ends that particle, leaving four of five.
    physics().bodies().front().remove();
    run(50);
    EXPECT_EQ(particles().particleCount(), 4);

    particles().cleanUp();
    EXPECT_EQ(display().nodeCount(), 0);
    EXPECT_FALSE(particles().isDefined("dot") || particles().emitter("source") != nullptr);
}

} // namespace
} // namespace platform
