/*
 * Sets off dynamite by blows, by a plunger, by fire and by the call that detonates everything, and
 * counts the blasts by their sound. A stick carries hidden pieces that come out when it blows up,
 * so tests take hold of them beforehand. Blows come from slam(), which throws the stick at a
 * floor.
 */
#include "core/blast.hpp"
#include "core/fire.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class Dynamite : public WorldTest {
protected:
    int blasts() const { return heard("Pommi"); }

    /// Drives the stick into the floor with so many newton seconds.
    void slam(Object stick, double impulse) {
        // Impulse divided by mass is metres per second, and the scale turns that into the pixels
        // per second that the body takes.
        stick->body().setVelocity({0, impulse / stick->body().mass() * physics().scale()});
        run(1000);
    }
};

TEST_F(Dynamite, GoesOffWhenStruckHarderThanItsStrengthTimesItsSize) {
    struct Case {
        const char* what;
        std::optional<double> strength;
        bool armoured;
        double impulse;
        bool explodes;
    };
    // At this size it takes 250 x 1.35 on one corner, and a flat landing shares the blow between two.
    for (const Case& each : {Case{"a bump", {}, false, 280, false}, Case{"a crash", {}, false, 700, true},
                             Case{"a weak stick", 50, false, 280, true}, Case{"armour", 50, true, 1500, false}}) {
        SCOPED_TRACE(each.what);
        begin({.z = 0.6, .weightless = true});
        floorAt(700);
        const Object stick = teeDynamiitti(640, 640, 0, 1.5, each.strength, each.armoured);
        // Copied now, because the stick itself is gone after a blast. Until then the pieces are
        // invisible sensors.
        const std::vector<Object> pieces = stick->stickPieces;
        slam(stick, each.impulse);
        // The usual limit here is 250 x 1.35 = 337.5. A crash of 700 puts 350 on either corner and
        // passes it, while a bump of 280 falls short. For the weak stick it is 50 x 1.35 = 67.5,
        // less than 280 / 2 = 140.
        EXPECT_EQ(blasts(), each.explodes ? 1 : 0);
        EXPECT_EQ(!stick, each.explodes);
        ASSERT_EQ(pieces.size(), 3U);
        for (const Object piece : pieces) {
            EXPECT_EQ(piece->alpha(), each.explodes ? 1 : 0);
            EXPECT_EQ(piece->body().isSensor(), !each.explodes);
            EXPECT_EQ(piece->palava, each.explodes);
        }
    }
}

TEST_F(Dynamite, TheWorldsEdgeDisarmsItForBlowsOnly) {
    begin({.weightless = true});
    const Object floor = floorAt(700);
    floor->myName = "ulkona";
    const Object stick = teeDynamiitti(640, 660, 0, 1, 50);
    slam(stick, 300);
    // The floor is ordinary again, yet the stick stays disarmed because it has once struck the
    // edge.
    floor->myName = "maa";
    slam(stick, 300);
    EXPECT_EQ(blasts(), 0);
    detonateAllDynamite();
    run(100);
    EXPECT_EQ(blasts(), 1);
}

TEST_F(Dynamite, APlungerSetsOffEveryStickOnceAndIgnoresSenses) {
    begin({.weightless = true});
    teeRajaytin(200, 400, -90, 1, true);
    const Object piece = teeDynamiitti(900, 200, 0, 1)->stickPieces[0];
    teeDynamiitti(900, 700, 0, 1, {}, true);
    const auto press = [&](bool sense) {
        const Object finger = box({115, 400}, 20);
        finger->sensori = sense;
        run(100);
        finger.remove();
    };

    press(true);
    EXPECT_EQ(blasts(), 0);
    press(false);
    EXPECT_EQ(blasts(), 2);
    // Set off by the plunger, the piece does not burn as it does after a blow or a fire.
    EXPECT_FALSE(piece->palava);
    teeDynamiitti(900, 400, 0, 1);
    press(false);
    EXPECT_EQ(blasts(), 2);
}

TEST_F(Dynamite, ALitStickBurnsForTwoSecondsOfRunningPhysics) {
    begin({.weightless = true});
    building.maaliksi = Objective::Ignite;
    const Object stick = teeDynamiitti(640, 400, 0, 1, {}, true);
    const Object piece = stick->stickPieces[0];
    sytytys({}, stick);
    EXPECT_EQ(stick->maali, Objective::Deliver);
    run(1500);
    physics().pause();
    run(3000);
    EXPECT_EQ(blasts(), 0);
    physics().start();
    // 1500 ms before the pause and 700 after it make 2200, past the two seconds; the 3000 in
    // between do not count.
    run(700);
    EXPECT_EQ(blasts(), 1);
    EXPECT_TRUE(piece->palava);
    EXPECT_EQ(piece->maali, Objective::Ignite);
}

TEST_F(Dynamite, AStickRemovedJustAfterTheBlowDoesNotGoOff) {
    floorAt(700);
    const Object stick = teeDynamiitti(640, 500, 0, 1, 1);
    // ohi is set at the blow, ahead of the blast, and a stick removed in that gap must stay
    // silent.
    ASSERT_TRUE(app->runUntil([&] { return stick->ohi; }, 3000));
    stick.remove();
    run(100);
    EXPECT_EQ(blasts(), 0);
}

TEST_F(Dynamite, ACountdownKeepsAnEarlierExtraTime) {
    teeAjastin(3, 50, 40);
    teeAjastin(1, 20);
    // The second call replaces the type and the time but, given no third value, leaves the 40.
    EXPECT_EQ(std::tuple(level.ajastintyyppi, level.ajastin, level.ajastinextra), std::tuple(1, 20, 40));
}

} // namespace
} // namespace ronkoland
