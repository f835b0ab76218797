/*
 * Checks where weather, smoke, bubbles and waterfalls send their particles, and what they do to
 * the things they touch. Where particles are examined, time is run first so that some exist, and
 * they are then found through the emitter's name, which ends in the running number game.eID. A
 * lookup has to allow for emitters made since, by saying how many numbers to step back.
 */
#include "core/effects.hpp"
#include "core/waterfall.hpp"
#include "core/weather.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class WeatherTest : public WorldTest {
protected:
    /// The particles of the newest emitter, which is of this kind.
    static const std::vector<Emitter::Particle>& particlesOf(const char* kind, int back = 0) {
        // The function returns a reference, so the empty list has to outlive the call. An unknown
        // name reads like an emitter without particles.
        static const std::vector<Emitter::Particle> none;
        const Emitter* emitter = particles().emitter(fmt::format("{}{}", kind, game.eID - back));
        return emitter != nullptr ? emitter->particles : none;
    }
};

TEST_F(WeatherTest, MovesTheRightWayInUprightAndTurnedLevels) {
    struct Case {
        Weather kind;
        const char* emitter;
        Vec2 upright;
        Vec2 turned;
    };
    // Each turned direction is the upright one (x, y) taken to (y, -x): falling (0, 1) becomes (1,
    // 0), and drifting (1, 0) becomes (0, -1).
    for (const Case& each :
         {Case{Weather::Lumisade, "lumisade", {0, 1}, {1, 0}}, Case{Weather::Vesisade, "sade", {0, 1}, {1, 0}},
          Case{Weather::Sumu, "sumu", {1, 0}, {0, -1}}, Case{Weather::Ilmakuplat, "ilmakuplat", {0, -1}, {-1, 0}}}) {
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, turned {}", each.emitter, turned));
            begin({.turned = turned});
            teeIlmasto(each.kind, 640, 400);
            run(7000);
            shoot(fmt::format("weather-{}{}", each.emitter, turned ? "-turned" : ""));
            ASSERT_FALSE(particlesOf(each.emitter).empty());
            const Vec2 velocity = particlesOf(each.emitter).front().velocity;
            // Both vectors have length 1, so a product above 0.8 allows the particle to stray up
            // to about 37 degrees.
            EXPECT_GT(dot(velocity / velocity.length(), turned ? each.turned : each.upright), 0.8);
        }
    }
}

TEST_F(WeatherTest, ReplacesEveryEffectAndSwitchedOffLeavesOnlyBubbles) {
    settings.a2 = true;
    for (const Weather kind :
         {Weather::Clear, Weather::Lumisade, Weather::Vesisade, Weather::Sumu, Weather::Ilmakuplat}) {
        // Smoke is asked for before each change of weather, so the count would include anything
        // left behind: Ilmakuplat must end with one emitter, not two.
        teeSavua(640, 400, 0, 1);
        teeIlmasto(kind);
        EXPECT_EQ(particles().emitterCount(), kind == Weather::Ilmakuplat ? 1 : 0);
    }
}

TEST_F(WeatherTest, AStorysRainFallsUprightInItsOwnLayer) {
    begin({.turned = true});
    juonenkaanteet.juonigroup3 = newGroup(stage());
    teeVesiSade(-500, -500, true);
    EXPECT_EQ(level.okulma, 0);
    ASSERT_EQ(juonenkaanteet.juonigroup3->childCount(), 1);
    // The rain hangs over the middle of the top edge and not at the (-500, -500) that was passed
    // in.
    EXPECT_EQ(juonenkaanteet.juonigroup3->children()[0]->position(), Vec2(640, 0));
    run(1500);
    EXPECT_GT(particlesOf("sade").front().position.y, 400);
}

TEST_F(WeatherTest, WeldedBubblesAndSmokeGoAlongAndKeepBloodOff) {
    // The hosts must be set before the effects are made. Each effect starts 20 above its host and
    // has to keep that offset wherever the host is later.
    const std::array hosts{building.kuplakohde = box({300, 100}), building.savukohde = box({900, 100})};
    teeIlmakuplat(300, 80, true);
    teeSavua(900, 80, 0, 1, true);
    run(1000);
    shoot("smoke-and-bubbles");
    EXPECT_TRUE(isNear(layers.ilmastoGroup->children()[0]->position(), hosts[0]->position() - Vec2{0, 20}, 0.5));
    EXPECT_TRUE(isNear(layers.taustaGroup->children()[0]->position(), hosts[1]->position() - Vec2{0, 20}, 0.5));
    for (const Object host : hosts) {
        teeVerta(host, kBleedTime);
    }
    EXPECT_EQ(count("veriemitteri"), 0);
}

TEST_F(WeatherTest, AWaterfallLandsInItsFoam) {
    // The foot is given for size 1 and doubled below for size 2: direction 90 lands at (640, 400)
    // + (300, 600).
    for (const auto& [direction, turned, foot] : {std::tuple{90, false, Vec2{150, 300}},
                                                  {-90, false, {-150, 300}},
                                                  {0, true, {300, -150}},
                                                  {180, true, {300, 150}}}) {
        begin({.turned = turned});
        teeVesiputous(640, 400, direction, 2, false, true);
        run(3050);
        shoot(fmt::format("waterfall-{}", direction));
        ASSERT_FALSE(particlesOf("vesipinta").empty());
        EXPECT_TRUE(isNear(particlesOf("vesipinta").back().position, kCentre + foot * 2, 90)) << direction;
        // The falling water's emitter has the number just before the foam's, hence the step back
        // of 1.
        EXPECT_TRUE(isNear(particlesOf("vesiputous", 1).front().position, kCentre + foot * 2, 90)) << direction;
    }
}

TEST_F(WeatherTest, AWaterfallDoublesTheWeightOfNamedThingsWhileInItsStream) {
    for (const bool tiny : {false, true}) {
        begin({});
        teeVesiputous(0, 0, 90, 2, false, false, tiny);
        // Both boxes start at the same height and only 20 apart, so the name is what makes the
        // difference.
        const Object named = box({340, 400}, 10);
        named->myName = "paketti";
        const Object nameless = box({360, 400}, 10);
        run(100);
        EXPECT_EQ(named->body().gravityScale(), tiny ? 1 : 2);
        EXPECT_EQ(nameless->body().gravityScale(), 1);
        // By now the box has fallen out of the stream, and its weight must be back to normal.
        run(2000);
        EXPECT_EQ(named->body().gravityScale(), 1);
    }
}

} // namespace
} // namespace ronkoland
