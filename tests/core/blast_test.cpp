/*
 * Sets off blasts at kCentre among boxes of known mass, strength and break mode, then reads what
 * became of them from velocities, pieces, scores and the state of play. The fixture starts a
 * weightless world, so that a box moves only because of the blast. Tests that need another mode or
 * a fresh world call begin again, which they must do before placing objects.
 */
#include "core/blast.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class Blast : public WorldTest {
protected:
    Blast() { begin({.weightless = true}); }

    // An empty mode makes the box immune even to the push, while Never lets it be pushed but not
    // broken. Its one piece has the outline of a 30 by 30 square, so shredding a target leaves
    // exactly one "pala".
    static Object target(Vec2 offset, std::optional<BreakMode> mode, double strength = 100) {
        const Object object = box(kCentre + offset, 30);
        object->myName = "jaata1";
        object->palasiksi = mode;
        object->lujuus = strength;
        object->density = 1;
        object->palat = {Rect::around({}, {30, 30}).corners()};
        return object;
    }

    void blast(double size = 1) {
        dynamiittiPum2(kCentre, size);
        run(150);
    }
};

TEST_F(Blast, PushesAwayAlongEachAxisWithinItsRadius) {
    const Object near = target({100, -200}, BreakMode::Never);
    const Object abreast = target({-250, 0}, BreakMode::Never);
    const Object outside = target({330, 0}, BreakMode::Never);
    const Object immune = target({0, 100}, {});
    blast(0.5);
    // Each weighs 1 kg, and 3 newtons for 1/30 s give that 3 units a second.
    EXPECT_TRUE(isNear(near->body().velocity(), Vec2{200, -100} * 3, 0.1));
    // At size 0.5 the push along an axis is 300 less the distance on it: 250 to the left leaves
    // 50. An offset of 0 gets the full 300, towards negative y.
    EXPECT_TRUE(isNear(abreast->body().velocity(), Vec2{-50, -300} * 3, 0.1));
    EXPECT_EQ(outside->body().velocity(), Vec2());
    EXPECT_EQ(immune->body().velocity(), Vec2());
    EXPECT_EQ(count("ulkona"), 0);
}

TEST_F(Blast, ShredsWhatIsTooWeakAndThrowsThePieces) {
    const Object weak = target({200, 200}, BreakMode::Shred, 149);
    // Both boxes lie equally far out, so strengths 149 and 151 close in on a blast of 150 there.
    // The piece's expected 450 is three times that.
    const Object strong = target({-200, 200}, BreakMode::Shred, 151);
    const Object sheltered = target({0, -50}, BreakMode::Shred);
    sheltered->suojassa = true;
    blast();
    EXPECT_FALSE(weak);
    EXPECT_TRUE(strong);
    ASSERT_EQ(count("pala"), 1);
    EXPECT_TRUE(isNear(objectsOf(layers.maailmaoliot, "pala")[0]->body().velocity(), {450, 450}, 0.1));
    EXPECT_EQ(sheltered->body().velocity(), Vec2());
}

TEST_F(Blast, DamagesByBreakModeOnceHoweverManyOverlap) {
    for (const BreakMode mode : {BreakMode::LostInPlace, BreakMode::CutLoose, BreakMode::SnakeHead}) {
        SCOPED_TRACE(static_cast<int>(mode));
        begin({.weightless = true});
        const Object object = target({100, 100}, mode);
        object->maali = Objective::Destroy;
        // The weld is there to be cut, and the sensor flag below to be cleared, so that each mode
        // leaves its own trace.
        object->jointti = weld(teeAnkkuri(), object, object->position());
        object->body().setSensor(true);
        // No step runs between this blast and the next, so both reach the object. Damage sets its
        // mode to Never, and a second count would make kotiutukset 2.
        dynamiittiPum2(kCentre, 1);
        blast();
        EXPECT_EQ(object->palasiksi, BreakMode::Never);
        EXPECT_EQ(object->maali, Objective::None);
        EXPECT_EQ(level.kotiutukset, mode == BreakMode::CutLoose ? 0 : 1);
        EXPECT_EQ(!object->jointti, mode == BreakMode::CutLoose);
        EXPECT_EQ(!object->body().isSensor(), mode == BreakMode::SnakeHead);
    }
}

TEST_F(Blast, ShredsAHeroButDoesNotEndAMatchForPoints) {
    for (const Mode mode : {Mode::OnePlayer, Mode::ForPoints, Mode::DeathMatch}) {
        begin({.mode = mode, .weightless = true});
        heroes({560, 400}, {2000, 400});
        blast();
        EXPECT_FALSE(level.norsu);
        EXPECT_EQ(play.peliohi, mode == Mode::ForPoints ? PlayState::Playing : PlayState::Lost);
        EXPECT_EQ(play.points < 0, mode == Mode::ForPoints);
    }
}

TEST_F(Blast, LightsUpTheDarkForAMoment) {
    teePimeys(5, 0, 0, 0.6, 0, 5, 5);
    dynamiittiPum2(kCentre, 1);
    run(300);
    shoot("blast-in-the-dark");
    EXPECT_LT(level.pimeys->alpha(), 0.05);
    run(350);
    // The comparison is exact: the darkness must return to its own 0.6, not merely close to it.
    EXPECT_EQ(level.pimeys->alpha(), 0.6);
}

TEST_F(Blast, OutlivesItsVictimsAndItsLevel) {
    for (int steps = 0; steps < 4; ++steps) {
        teePimeys(5, 0, 0, 0.6, 0, 5, 5);
        target({50, 50}, BreakMode::Shred);
        dynamiittiPum2(kCentre, 1);
        for (int step = 0; step < steps; ++step) {
            app->step();
        }
        // Clearing the layers after 0 to 3 steps takes the world away at different stages of the
        // blast. The second that follows gives anything still pending time to run without its
        // objects.
        for (const NodeHandle layer : layers.world()) {
            layer->clear();
        }
        run(1000);
        EXPECT_TRUE(physics().bodies().empty());
    }
}

} // namespace
} // namespace ronkoland
