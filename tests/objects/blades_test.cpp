/*
 * Brings blades into contact with heroes, joined parts and breakable boxes, and checks what gets
 * cut, when, and what that does to play and score. The first fixture supplies a box that shreds
 * into a single piece; the second, built on it, adds a weightless world for motor saws and a small
 * box that passes for a hero's touch. Tests place things by hand, let the physics run and then ask
 * whether the handles still refer to something.
 */
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class Blades : public WorldTest {
protected:
    /// A small thing that a blade shreds.
    static Object brittle(Vec2 centre) {
        const Object thing = box(centre, 20);
        thing->myName = "jaata1";
        thing->palasiksi = BreakMode::Shred;
        // One polygon gives one piece, which is why a cut shows up later as a count of exactly 1.
        thing->palat = {Rect::around({}, {20, 20}).corners()};
        return thing;
    }
};

TEST_F(Blades, ShredAHeroExceptInAMatchForPoints) {
    const std::vector<std::pair<const char*, std::function<void()>>> blades{
        {"saw", [] { teeSirkkeli(620, 560, 1, 0); }},
        {"spikes", [] { teePiikit(620, 500, 0, 1, true); }},
        {"spear", [] { teeKeihas(620, 700, -90, 1, true); }},
    };
    for (const auto& [name, build] : blades) {
        for (const Mode mode : {Mode::OnePlayer, Mode::Cooperation, Mode::DeathMatch, Mode::ForPoints}) {
            SCOPED_TRACE(fmt::format("{} in mode {}", name, static_cast<int>(mode)));
            begin({.mode = mode});
            build();
            const Object hero = heroes({640, 400}, {1100, -2000});
            run(900);
            // In a match for points the blade costs points but the hero lives and play goes on; in
            // the other three modes the hero goes to pieces and the level is lost.
            const bool forPoints = mode == Mode::ForPoints;
            EXPECT_EQ(bool{hero}, forPoints);
            EXPECT_EQ(play.peliohi, forPoints ? PlayState::Playing : PlayState::Lost);
            EXPECT_EQ(count("lihapala") >= 4, !forPoints);
            EXPECT_EQ(play.points < 0, forPoints);
        }
    }
}

TEST_F(Blades, ASawSpinsInPlaceAndClinksUnderAnAxe) {
    const Object saw = teeSirkkeli(640, 500, 1, -0.03);
    teeKirves(585, 370, 0, 1, 1);
    run(1000);
    EXPECT_NEAR(saw->rotation(), -60, 1.5);
    EXPECT_TRUE(isNear(saw->position(), {640, 500}));
    EXPECT_GT(heard("Kling"), 0);
}

TEST_F(Blades, ASawCutsAPartLooseAndCountsIt) {
    begin({.weightless = true});
    const Object part = box({640, 400});
    part->palasiksi = BreakMode::CutLoose;
    part->maali = Objective::Destroy;
    part->jointti = pivot(teeAnkkuri(), part, {640, 380});
    teeSirkkeli(640, 505, 1, 0);
    run(100);
    EXPECT_FALSE(part->jointti);
    EXPECT_EQ(level.kotiutukset, 1);
}

TEST_F(Blades, NothingIsCutOnItsWayIntoTheGoalOrOnceEitherPartyHasGone) {
    enum class Case { Cut, Swallowed, SawGone, VictimGone };
    for (const Case which : {Case::Cut, Case::Swallowed, Case::SawGone, Case::VictimGone}) {
        begin({.weightless = true});
        const Object saw = teeSirkkeli(640, 495, 1, 0);
        const Object victim = brittle({640, 400});
        victim->maaliin = which == Case::Swallowed;
        // One step in, the pieces have yet to appear. Taking away either party now must call the
        // cut off, so both have to be present when it is carried out.
        app->step();
        if (which == Case::SawGone) {
            saw.remove();
        } else if (which == Case::VictimGone) {
            victim.remove();
        }
        run(100);
        EXPECT_EQ(count("pala"), which == Case::Cut ? 1 : 0) << static_cast<int>(which);
    }
}

TEST_F(Blades, OnlyTheHeadOfATurnedAxeOrSpearCuts) {
    begin({.weightless = true});
    teeKirves(300, 400, 90, 1, -1);
    teeKeihas(900, 400, -105, 1, true);
    // Points from handle to head: up and a little to the left for -105. So 215 along it from (900,
    // 400) is about (844, 192), and the handle lies the other way.
    const Vec2 alongSpear = Vec2{1, 0}.rotated(-105);
    const std::array atHeads{brittle({330, 345}), brittle(Vec2{900, 400} + alongSpear * 215)};
    const std::array atHandles{brittle({318, 455}), brittle(Vec2{910, 400} - alongSpear * 215)};
    run(100);
    EXPECT_FALSE(atHeads[0] || atHeads[1]);
    EXPECT_TRUE(atHandles[0] && atHandles[1]);
}

TEST_F(Blades, SpikesAreFixedWeldedOrLoose) {
    building.maaliksi = Objective::Deliver;
    const Object fixed = teePiikit(200, 300, 0, 1, true);
    const Object welded = teePiikit(600, 300, 0, 1, false, teeAnkkuri());
    const Object loose = teePiikit(1000, 300, 0, 1);
    run(1000);
    // The fixed one hangs in runkoGroup and stays at exactly 300, the welded one may give by 1,
    // and the loose one falls.
    EXPECT_EQ(fixed->parent(), layers.runkoGroup);
    EXPECT_EQ(fixed->y(), 300);
    EXPECT_NEAR(welded->y(), 300, 1);
    EXPECT_GT(loose->y(), 400);
    EXPECT_EQ(loose->maali, Objective::None);
}

class MotorSaws : public Blades {
protected:
    MotorSaws() { begin({.weightless = true}); }

    static Object machineOf(Object blade) { return blade->state<MotorSaw>().vehje; }

    void touchWithHero(Object target) {
        // A sensor flagged as norsu counts as a hero's touch without pushing the machine away.
        // Removing it after 50 ms ends the touch.
        const Object tip = box(target->position(), 10);
        tip->norsu = true;
        tip->body().setSensor(true);
        run(50);
        tip.remove();
    }
};

TEST_F(MotorSaws, AChainsawCutsOnceAHeroHasTouchedItsMachine) {
    const Object bar = teeMoposaha(2, 640, 400, 0, 1);
    // Touching the blade is not enough to start it: the box placed 29 above the bar survives here,
    // and one in the same spot is cut once the machine has been touched.
    touchWithHero(bar);
    const Object spared = brittle(bar->position() + Vec2{0, -29});
    run(100);
    EXPECT_TRUE(spared);
    spared.remove();

    touchWithHero(machineOf(bar));
    const Object victim = brittle(bar->position() + Vec2{0, -29});
    run(100);
    EXPECT_FALSE(victim);
    EXPECT_EQ(bar->sprite().sequence(), "moposaha2");
}

TEST_F(MotorSaws, ADiscCutsAtRestAndSpinsOnceStarted) {
    const Object disc = teeMoposaha(1, 640, 400, 0, 1);
    const Object victim = brittle(disc->position() + Vec2{53, 0});
    run(100);
    EXPECT_FALSE(victim);
    touchWithHero(machineOf(disc));
    // Nothing holds the machine still in a weightless world, so it may turn too; the motor's speed
    // is the difference between the two spins.
    EXPECT_NEAR(disc->body().spin() - machineOf(disc)->body().spin(), 300, 1);
}

TEST_F(MotorSaws, AHeroWhoWasAlreadyTouchingWhenPlayBeganStartsNothingByLeaving) {
    const Object bar = teeMoposaha(2, 640, 400, 0, 1);
    const Object tip = box(machineOf(bar)->position(), 10);
    tip->norsu = true;
    tip->body().setSensor(true);
    // The touch begins while play is over and so is ignored. When play is on again the box merely
    // leaves, which must not start the saw; a new touch then does.
    play.peliohi = PlayState::Won;
    run(50);
    play.peliohi = PlayState::Playing;
    tip->setPosition({100, 100});
    run(50);
    EXPECT_EQ(bar->sprite().sequence(), "moposaha1");
    EXPECT_EQ(heard("Moposaha1"), 0);

    touchWithHero(machineOf(bar));
    EXPECT_EQ(bar->sprite().sequence(), "moposaha2");
}

TEST_F(MotorSaws, ATurnedSawRestsAtItsAngle) {
    for (const int kind : {1, 2}) {
        const Object machine = machineOf(teeMoposaha(kind, 400 * kind, 300, -90, 1));
        const Vec2 place = machine->position();
        run(500);
        EXPECT_NEAR(machine->rotation(), -90, 0.1);
        EXPECT_TRUE(isNear(machine->position(), place, 0.5));
    }
}

TEST_F(MotorSaws, ALevelHasOneEngineSoundAndNoneAfterItsEnd) {
    touchWithHero(machineOf(teeMoposaha(2, 640, 200, 0, 1)));
    touchWithHero(machineOf(teeMoposaha(1, 640, 600, 0, 1)));
    run(1500);
    // Both saws give their own starting sound, but the engine sound that follows is shared: 1 and
    // not 2.
    EXPECT_EQ(heard("Moposaha1"), 2);
    EXPECT_EQ(heard("Moposaha2"), 0);
    run(500);
    EXPECT_EQ(heard("Moposaha2"), 1);

    begin({.weightless = true});
    touchWithHero(machineOf(teeMoposaha(2, 640, 200, 0, 1)));
    forgetLevel();
    run(3000);
    EXPECT_EQ(heard("Moposaha2"), 0);
}

} // namespace
} // namespace ronkoland
