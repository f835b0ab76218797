/*
 * Runs conveyors, levers, hatches, cables, a wreck and a seesaw, and compares where their parts
 * end up with positions worked out by hand. Moving parts are looked up by name in maailmaoliot,
 * where the latest built comes first. Much rests on elapsed time, and every bump of a lever adds
 * 50 ms of its own to the clock.
 */
#include "core/shredding.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

// The list starts with the latest object, so index 0 is the newest; at() throws when there is none
// instead of reading past the end.
Object newest(Name name) { return objectsOf(layers.maailmaoliot, name).at(0); }

using Conveyor = WorldTest;

TEST_F(Conveyor, CarriesAtItsOwnSpeedAcrossRewindsAtAnyScale) {
    for (const auto& [z, flip] : {std::pair{1.0, 1}, {0.4, -1}}) {
        begin({.z = z});
        teeLiukuhihna(640, 400, 0, 1, flip, BeltEnd::None, BeltEnd::None, 1.5);
        const Object load = box({640 - 380 * z * flip, 400 - 26 * z}, 40 * z);
        run(1500); // It slips at first.
        const double from = load->x();
        // The time shrinks with the scale while the speed stays at 75 units a second, so both
        // passes cover the same share of the belt: 637.5 units at scale 1 and 255 at 0.4.
        const double seconds = 8.5 * z; // Three rewinds.
        run(1000 * seconds);
        EXPECT_NEAR(load->x() - from, 75 * flip * seconds, 3);
        EXPECT_NEAR(newest("liukuhihna1")->x(), 640 + 103 * z * flip, 105 * z);
        // The two plates run in opposite directions, so their sum stays constant as long as they
        // rewind together.
        EXPECT_NEAR(newest("liukuhihna1")->x() + newest("liukuhihna2")->x(), 1280 + 200 * z * flip, 0.1);
    }
}

TEST_F(Conveyor, RewindsOnlyAtItsOwnSensor) {
    teeLiukuhihna(0, 400, 0, 1, 1, BeltEnd::None, BeltEnd::None, 0);
    teeLiukuhihna(1400, 400, 0, 1, -1, BeltEnd::None, BeltEnd::None);
    const Object plate = newest("liukuhihna1");
    run(4000); // It met the other belt's sensor after 75 units.
    // The default speed is 50 units a second, so 4 seconds take the plate from 1400 to 1200. A
    // stroke is about 206 units, or 4.1 seconds, so 200 ms later it must be back near its start.
    EXPECT_NEAR(plate->x(), 1200, 1);
    run(200);
    EXPECT_NEAR(plate->x(), 1400, 10);
}

TEST_F(Conveyor, AnUprightLiftRaisesALoadOnItsCleats) {
    building.onNostin = true;
    teeLiukuhihna(640, 400, -90, 1, 1, BeltEnd::Gear, BeltEnd::Saw, 2);
    // The builder clears the flag itself, so the next thing built doesn't inherit it.
    EXPECT_FALSE(building.onNostin);
    // At -90 degrees the belt runs upwards: the gear sits 450 units below the centre and the saw
    // 650 above it, both 40 to the right.
    EXPECT_TRUE(isNear(newest("liukuhihnaratas2")->position(), {680, 850}));
    EXPECT_TRUE(isNear(newest("sirkkeli")->position(), {680, -250}));
    EXPECT_NEAR(newest("liukuhihnaratas2")->body().spin(), 100, 0.01);
    EXPECT_NEAR(newest("sirkkeli")->body().spin(), 120, 0.01);

    const Object load = box({620, 480});
    run(5000);
    // A speed of 2 means 100 units a second, hence 500 units up in 5 seconds.
    EXPECT_NEAR(load->y(), 480 - 500, 30);
}

TEST_F(Conveyor, LosingAPlateBeforeTheRewindIsHarmless) {
    teeLiukuhihna(640, 400, 0, 1, 1, BeltEnd::None, BeltEnd::None, 3);
    const Object upper = newest("liukuhihna1");
    ASSERT_TRUE(app->runUntil([&] { return upper->x() > 640 + 206; }, 2000));
    newest("liukuhihna2").remove();
    run(500);
    // At 150 units a second the plate gains about 75 more in this half second. A rewind would have
    // sent it back towards 640.
    EXPECT_GT(upper->x(), 640 + 250);
}

class Lever : public WorldTest {
protected:
    // Without gravity neither the beams nor the finger used for bumping fall away.
    Lever() { begin({.weightless = true}); }

    static Object beam(double rotation = 0) {
        const Object made = teePolkky(2, 600, 600, rotation, 1, true);
        // A kinematic body isn't pushed by contacts or forces, so what moves the beam is the
        // lever.
        made->body().setType(BodyType::Kinematic);
        return made;
    }

    /// Touches the arm of the lever at (x, 100), whichever way it leans.
    void bump(double x = 100, Name name = {}) {
        const Object finger = box({x + 55, 100}, 60);
        finger->myName = name;
        // A sensor reports the contact without pushing the arm, so the angle read afterwards is
        // the lever's own doing.
        finger->body().setSensor(true);
        run(50);
        finger.remove();
    }
};

TEST_F(Lever, SlidesItsTargetThereAndBack) {
    const Object target = beam();
    teeVipu(LeverAction::Move, target, 100, 100, 0, 1, 800, 500, 2000);
    bump();
    run(1000);
    // With the bump, up to 1050 of the 2000 ms have passed, which puts the beam at about (705,
    // 547.5). That is 5.6 units from the halfway point, hence the tolerance of 6.
    EXPECT_TRUE(isNear(target->position(), {700, 550}, 6));
    EXPECT_EQ(newest("vipu")->rotation(), 20);
    run(1000);
    EXPECT_TRUE(isNear(target->position(), {800, 500}));
    bump();
    run(2000);
    EXPECT_TRUE(isNear(target->position(), {600, 600}));
    EXPECT_EQ(newest("vipu")->rotation(), -20);
}

TEST_F(Lever, OneFlipBlocksEveryLeverForASecondAndSensesFlipNone) {
    const Object first = beam(10);
    const Object second = beam(10);
    teeVipu(LeverAction::Turn, first, 100, 100, 0, 1, 90, 0, 100);
    teeVipu(LeverAction::Turn, second, 400, 100, 0, 1, -45, 0, 100);
    bump(100, "aisti");
    EXPECT_TRUE(sounds.empty());

    bump(100);
    run(850);
    // This touch comes about 900 ms after the first flip, inside the second in which levers are
    // blocked, so the second beam stays at 10 degrees and only one sound is heard.
    bump(400);
    run(200);
    EXPECT_NEAR(first->rotation(), 90, 0.01);
    EXPECT_NEAR(second->rotation(), 10, 0.01);
    EXPECT_EQ(sounds.size(), 1U);

    bump(400);
    // Without this the next bump would fall into the block started by the one just before it.
    forgetLevel(); // A new level starts with no lever busy.
    bump(100);
    run(200);
    EXPECT_NEAR(second->rotation(), -45, 0.01);
    EXPECT_NEAR(first->rotation(), 10, 0.01);
}

TEST_F(Lever, WithoutAnActionOfItsOwnItNeverFlips) {
    const Object target = beam();
    // The actions in use run from 1 to 6, so 7 matches none of them. The lever keeps its angle of
    // 30 instead of taking one of the flipped angles, 20 or -20.
    teeVipu(LeverAction{7}, target, 100, 100, 0, 1, 800, 500, 100);
    bump();
    run(500);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(newest("vipu")->rotation(), 30);
    EXPECT_TRUE(isNear(target->position(), {600, 600}));
}

TEST_F(Lever, TheLatestOfTwoOnOneBeamDecidesWhereItEnds) {
    const Object target = beam();
    teeVipu(LeverAction::Turn, target, 100, 100, 0, 1, 90, 0, 5000);
    teeVipu(LeverAction::Turn, target, 400, 100, 0, 1, -30, 0, 500);
    bump(100);
    run(1100);
    bump(400);
    // Long enough for the first turn to have reached its end after 5 seconds, so it would show if
    // it still overruled the later lever.
    run(5000);
    EXPECT_NEAR(target->rotation(), -30, 0.01);
}

TEST_F(Lever, SpinsARigByTorqueOrReversesIt) {
    const Object rig = teePolkky(1, 600, 500, 0, 1);
    teeVipu(LeverAction::Turn, rig, 100, 100, 0, 1, -175, 0, 0, 0, 0, true);
    teeVipu(LeverAction::ReverseSpin, rig, 400, 100, 0, 1);
    bump();
    // Longer than the one-second block, or the next bump would do nothing.
    run(1100);
    const double spin = rig->body().spin();
    EXPECT_LT(spin, -30);
    bump(); // The rig was built at rotation 0, so this flip's torque is 0.
    run(1100);
    EXPECT_NEAR(rig->body().spin(), spin, 0.01);
    bump(400);
    EXPECT_NEAR(rig->body().spin(), -spin, 0.01);
}

TEST_F(Lever, RemovesItsTargetAfterATenthOfASecond) {
    const Object target = beam();
    teeVipu(LeverAction::Remove, target, 100, 100, 0, 1);
    bump();
    // Only the 50 ms of the bump have passed, half of the delay.
    EXPECT_TRUE(target);
    run(100);
    EXPECT_FALSE(target);
}

TEST_F(Lever, TheMoverRestsInAPauseAndStopsAtTheEndOfItsRange) {
    const Object target = beam();
    teeVipu(LeverAction::Mover, target, 100, 100, 0, 1, 30, 0, 0, 3, -1);
    bump();
    run(900);
    play.paussi = true;
    run(3000);
    // Three steps of (3, -1) in some 950 ms. The 3 seconds of pause add none, and afterwards the
    // beam goes on to x 630, ten steps from its start and the full range of 30.
    EXPECT_TRUE(isNear(target->position(), {609, 597}));
    play.paussi = false;
    run(5000);
    EXPECT_TRUE(isNear(target->position(), {630, 590}));
}

TEST_F(Lever, AMoverReversedPastItsStartStopsForGood) {
    const Object target = beam();
    teeVipu(LeverAction::ReversibleMover, target, 100, 100, 0, 1, 100, 0, 0, 3, 0);
    run(650);
    bump();
    run(2000);
    bump();
    run(2000);
    // The beam was built at x 600 and a step is 3, so it rests one step beyond its start. The last
    // bump and the two seconds after it don't bring it back.
    EXPECT_NEAR(target->x(), 597, 0.01);
}

TEST_F(Lever, StillFlipsWhenItsTargetIsGone) {
    for (int action = 1; action <= 6; ++action) {
        begin({.weightless = true});
        const Object target = beam();
        teeVipu(LeverAction{action}, target, 100, 100, 0, 1, 90, 0, 2000, 3, 0);
        bump();
        // Taken away while the action is still pending or under way, since even the removing lever
        // waits 100 ms. The second flip then starts without a target, and the lever itself goes
        // right after it; two sounds prove that both flips happened.
        target.remove();
        run(1100);
        bump();
        newest("vipu").remove();
        run(1100);
        EXPECT_EQ(sounds.size(), 2U) << action;
    }
}

using Hatch = WorldTest;

TEST_F(Hatch, SwingsOnlyBetweenShutAndOpen) {
    for (const auto& [kind, flip, open] : {std::tuple{1, 1, -140}, {1, -1, 140}, {2, 1, -50}, {2, -1, 50}}) {
        begin({});
        const Object board = teeLuukku(kind, 640, 400, 0, 1, flip, false, false);
        run(500);
        EXPECT_NEAR(board->rotation(), 0, 3);
        // Gravity now points up and towards the opening side: for kind 1 with flip 1 it is (-14.8,
        // -9.8). The board must swing as far as its stop and no further.
        physics().setGravity(Vec2{-flip, -1} * 9.8 + Vec2{kind == 1 ? -flip * 5 : 0, 0});
        run(4000);
        EXPECT_NEAR(board->rotation(), open, 3) << kind << ' ' << flip;
    }
}

TEST_F(Hatch, BuiltOpenItHoldsItsHandleAndStaysOpen) {
    const Object board = teeLuukku(1, 640, 400, -80, 1, 1, true, false);
    EXPECT_EQ(newest("luukkukahva")->rotation(), -140);
    physics().setGravity({});
    run(500);
    // This is the open angle of kind 1 itself; the -80 passed in isn't added to it.
    EXPECT_NEAR(board->rotation(), -140, 0.1);
}

TEST_F(Hatch, ALockHoldsItShutUntilABladeCutsThePin) {
    // Upside down, so that it falls open.
    const Object board = teeLuukku(2, 640, 400, 180, 1, 1, false, true, 0, false, false, false, -250, 46);
    run(1000);
    EXPECT_NEAR(board->rotation(), 180, 3);
    // The box stands in for the blade and lies far from the hatch, so the call alone cuts the pin.
    // The board then opens by the 50 degrees of kind 2, from 180 to 130.
    onSirkkeliCollision(box({0, 0}), {newest("lukko")});
    run(2000);
    EXPECT_NEAR(board->rotation(), 130, 3);
}

using CableTest = WorldTest;

TEST_F(CableTest, HoldsItsLoadAtFullLengthFromAnAnchorOrAFixedLink) {
    for (const bool turned : {false, true}) {
        begin({.z = 0.5, .turned = turned});
        // The load starts 12.5 * 28 = 350 units along the direction of gravity, which okulma turns
        // with the world. The cable is taut from the start, so the load should hardly move.
        const Vec2 end = Vec2{300, 100} + Vec2{0, 12.5 * 28}.rotated(level.okulma);
        const Object load = box(end);
        teePiuha(1, 12, 300, 100, level.okulma, 2, turned ? Object() : teeAnkkuri(), load);
        run(3000);
        EXPECT_EQ(count("piuha"), 11);
        EXPECT_TRUE(isNear(load->position(), end, 4));
    }
}

using Wreck = WorldTest;

TEST_F(Wreck, ItsForemastSwingsOnTheBowspritExceptWhenFallenOrInTheFreeMastLevel) {
    enum class Case { Pinned, Fallen, Free };
    for (const Case which : {Case::Pinned, Case::Fallen, Case::Free}) {
        SCOPED_TRACE(static_cast<int>(which));
        begin({.z = 0.5, .turned = true, .weightless = true});
        game.mlevel = which == Case::Free ? 14 : 13;
        teeHylky(640, 400, -90, 1, which == Case::Fallen);
        // The latest comes first in the list, so back() is the mast that was built first.
        const Object foremast = objectsOf(layers.maailmaoliot, "hylkymasto").back();
        const Vec2 start = foremast->position();
        const Vec2 pin = Vec2{640, 400} + Vec2{-50, 190} * 0.5;
        // The pin in the mast's own coordinates. Turned back into world coordinates later, it
        // tells whether that spot of the mast stayed put while the mast swung: it may move less
        // than 1 unit when pinned and must move more when free.
        const Vec2 pinOnMast = (pin - start).rotated(-foremast->rotation());
        foremast->body().setVelocity({0, 100}); // A wave rocks it.
        run(1000);
        const Vec2 pinNow = foremast->position() + pinOnMast.rotated(foremast->rotation());
        if (which == Case::Fallen) {
            EXPECT_EQ(foremast->position(), Vec2(1080, 362));
            EXPECT_EQ(foremast->rotation(), -196);
        } else {
            EXPECT_GT(distance(foremast->position(), start), 5);
            EXPECT_EQ(distance(pinNow, pin) < 1, which == Case::Pinned) << distance(pinNow, pin);
        }
    }
}

using SeesawTest = WorldTest;

TEST_F(SeesawTest, TipsUnderALoadAndFallsWhenItsPivotIsCut) {
    teeKiikku(2, 1, 0, 0, 640, 400, 0, 1, 1);
    const Object plank = newest("kiikkulauta");
    const Object fulcrum = newest("kiikkukolmio");
    teeKivi(2, 840, 360, 0, 1, false);
    run(1000);
    EXPECT_GT(plank->rotation(), 10);
    // The pivot lies 10 units below the plank's middle, so that point must stay at (640, 410)
    // however far the plank tips.
    EXPECT_TRUE(isNear(plank->position() + Vec2{0, 10}.rotated(plank->rotation()), {640, 410}, 0.5));
    onSirkkeliCollision(box({0, 0}), {fulcrum});
    run(5000);
    EXPECT_GT(plank->y(), 600);
}

} // namespace
} // namespace ronkoland
