/*
 * Plays out how a level is won, lost and paid for, using sensor boxes laid straight onto the goal
 * or the heroes instead of steering anyone. Deliveries raise level.kotiutukset until the goal
 * opens and takes the heroes, while loppuikomaalit judges whatever is hurt or lost. Both change
 * the shared play state and scores, which the tests read back. Three suites share one fixture, and
 * start can be called again for a fresh world in another mode.
 */
#include "core/camera.hpp"
#include "core/loss.hpp"
#include "core/score.hpp"
#include "core/trunk.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kGoal{700, 500};

class ObjectiveTest : public WorldTest {
protected:
    ObjectiveTest() { start(); }

    // The same number serves as the target and as the count of objectives, so by default none can
    // be spared. Tests that need slack set maalilista themselves.
    void start(Mode mode = Mode::OnePlayer, int target = 2) {
        begin({.z = 0.5, .mode = mode, .weightless = true});
        fitCameraToLevel();
        heroes({200, 200});
        teeMaali(kGoal.x, kGoal.y);
        level.tavoite = level.maalilista = target;
    }

    // As sensors, several objectives can lie on the goal or on a hero at once without pushing
    // anything away.
    static Object objective(Vec2 place, Objective kind = Objective::Deliver) {
        const Object thing = box(place);
        thing->body().setSensor(true);
        thing->maali = kind;
        return thing;
    }

    // An empty player means that nobody has handled the thing yet. The one given here is credited
    // or charged later.
    static Object worth(double points, std::optional<int> player, Object thing) {
        thing->bonus = true;
        thing->bonuksia = points;
        thing->kumpi = player;
        return thing;
    }

    // Body, trunk and trunk tip move by one offset, because moving the hero alone would leave its
    // jointed parts behind.
    static void moveHero(Object hero, Vec2 place) {
        const Vec2 offset = place - hero->position();
        for (const Object part : {hero, hero->karsa, hero->karsapaa}) {
            part->moveBy(offset);
        }
    }

    // The newest pop-up is the last child, so at least one must still be showing.
    static NodeHandle lastPopUp() { return layers.pelitekstit->children().back(); }
    static bool isZoomed() { return layers.maailmaoliot->scale().x > 1; }
};

using GoalTest = ObjectiveTest;
using LossTest = ObjectiveTest;
using ScoreTest = ObjectiveTest;

TEST_F(GoalTest, OpensAtItsTargetAndOnlyThenTakesTheHero) {
    moveHero(level.norsu, kGoal);
    const Object first = objective(kGoal);
    // The listed part lies far from the goal and must vanish with its objective all the same. The
    // empty handle beside it must do no harm.
    first->swallowedWith = {box({100, 700}), Object()};
    const Object part = first->swallowedWith.front();
    // A thing to protect lies on the goal too but is no delivery, so the count stays at 1.
    objective(kGoal, Objective::Protect);
    run(1000);
    EXPECT_FALSE(first || part);
    EXPECT_EQ(level.kotiutukset, 1);
    EXPECT_EQ(level.maali->sprite().sequence(), "maali1");
    EXPECT_TRUE(isPlaying());

    // The second delivery meets the target of 2. The hero has stood on the goal from the start,
    // yet is taken only now.
    objective(kGoal);
    run(100);
    EXPECT_EQ(level.maali->sprite().sequence(), "maali2");
    ASSERT_TRUE(app->runUntil([] { return play.peliohi == PlayState::Won; }, 6000));
    run(1000);
    EXPECT_EQ(count("norsu") + count("karsa") + count("karsamuut"), 0);
    EXPECT_EQ(layers.pimeyslayer->childCount(), 0);
    EXPECT_TRUE(isZoomed());
}

TEST_F(GoalTest, TakesOneDeliveryAtATimeAndAnotherWhenItsContactEnds) {
    worth(700, 2, objective(kGoal));
    run(100);
    const Object second = worth(900, {}, objective(kGoal));
    run(800);
    EXPECT_EQ(level.kotiutukset, 1);
    // The second box touched the goal while it was busy with the first. Moving it away ends that
    // contact, and this is when it is taken.
    second->moveBy({300, 0});
    run(50);
    EXPECT_EQ(level.kotiutukset, 2);
    EXPECT_EQ(play.points, 700) << "what nobody has handled is worth nothing";
}

TEST_F(GoalTest, TakesTheCargoOutOfTheTrunk) {
    moveHero(level.norsu, kGoal - Vec2{100, 0});
    const Object cargo = objective(level.norsu->karsapaa->position());
    cargo->tyyppi = Tyyppi::Esine;
    run(100);
    ASSERT_EQ(heldObject(1), cargo);
    // The goal is brought to the cargo, so the trunk still holds it when the delivery begins.
    level.maali->setPosition(cargo->position());
    run(100);
    EXPECT_TRUE(cargo->maaliin);
    EXPECT_EQ(level.norsu->karsapaa->kines, Grip::Blocked);
}

TEST_F(GoalTest, IsFreeAgainIfItsDeliveryIsDestroyedOnTheWayIn) {
    // One removal comes about a step after the contact, the other well into the delivery. If
    // maalipaussi stayed set, the goal would remain busy with something that no longer exists.
    for (const double ms : {17, 200}) {
        const Object cargo = objective(kGoal);
        run(ms);
        ASSERT_TRUE(level.maali->maalipaussi);
        cargo.remove();
        run(1000);
        EXPECT_FALSE(level.maali->maalipaussi) << ms;
    }
}

TEST_F(GoalTest, NeedsBothHeroesAndPaysTheFirstInAMatchDouble) {
    for (const Mode mode : {Mode::Cooperation, Mode::ForPoints}) {
        start(mode);
        level.maali->vaihe = GoalPhase::Open;
        // The finger stays down while its hero goes in, so its markers are on the stage when that
        // hero vanishes. The letterbox must end up on top again.
        app->press({1000, 700});
        moveHero(level.norsu2, kGoal);
        run(1000);
        EXPECT_TRUE(isPlaying() && !level.norsu2);
        EXPECT_EQ(stage()->children().back(), layers.letterbox) << "its finger's markers went with it";
        moveHero(level.norsu, kGoal);
        run(100);
        EXPECT_EQ(play.peliohi, PlayState::Won);
        // A Vec2 holds both scores for a single comparison. The second hero went in first and gets
        // 1000, the other 500.
        EXPECT_EQ(Vec2(play.points, play.points2), mode == Mode::ForPoints ? Vec2(500, 1000) : Vec2());
    }
}

TEST_F(ScoreTest, ACoinShovedInIsTheirsWhoLastShovedItInAMatchForPoints) {
    for (const Mode mode : {Mode::ForPoints, Mode::Cooperation}) {
        start(mode);
        const Object coin = worth(900, {}, objective(level.norsu->position()));
        // This kind changes hands by mere contact. The coin rests 100 ms on the first hero and
        // then on the second, who is paid the 900.
        coin->tyyppi = Tyyppi::Suupala;
        run(100);
        coin->moveBy(level.norsu2->position() - coin->position());
        run(100);
        coin->moveBy(kGoal - coin->position());
        run(100);
        EXPECT_EQ(level.kotiutukset, 1);
        EXPECT_EQ(Vec2(play.points, play.points2), mode == Mode::ForPoints ? Vec2(0, 900) : Vec2());
    }
}

TEST_F(ScoreTest, ABumpTakesNothingThatATrunkCanHold) {
    start(Mode::ForPoints);
    const Object cargo = worth(900, {}, objective(level.norsu->karsapaa->position() + Vec2{12, 0}));
    cargo->tyyppi = Tyyppi::Esine;
    cargo->body().setSensor(false);
    run(100);
    ASSERT_EQ(heldObject(1), cargo);
    // Once let go, the cargo is touched by the other hero, yet kumpi must still name player 1.
    releaseGrip(1);
    moveHero(level.norsu2, cargo->position());
    run(100);
    EXPECT_EQ(cargo->kumpi, 1) << "it stays with the player who last took hold of it";

    const Object shoved = worth(900, {}, objective(level.norsu2->position()));
    run(100);
    shoved->moveBy(kGoal - shoved->position());
    run(100);
    EXPECT_EQ(Vec2(play.points, play.points2), Vec2(0, 0)) << "a shove names nobody for what a trunk could have held";
}

TEST_F(LossTest, AHurtHeroMeansWhatTheModeSays) {
    struct Case {
        Mode mode;
        Hurt hurt;
        bool ends, endsMatch;
        double points;
    };
    for (const Case each : {Case{Mode::OnePlayer, Hurt::Mild, true, false, 0},
                            {Mode::Cooperation, Hurt::Mild, true, false, 0},
                            {Mode::ForPoints, Hurt::Mild, false, false, -500},
                            {Mode::ForPoints, Hurt::Lethal, true, true, -500},
                            {Mode::DeathMatch, Hurt::Mild, true, true, 0}}) {
        SCOPED_TRACE(static_cast<int>(each.mode));
        start(each.mode);
        // The trunk is passed, not the hero: harm to a part counts as harm to its owner.
        loppuikomaalit(level.norsu->karsa, each.hurt);
        run(100);
        EXPECT_EQ(play.peliohi, each.ends ? PlayState::Lost : PlayState::Playing);
        EXPECT_EQ(play.toinenkuoli, each.endsMatch);
        EXPECT_EQ(play.points, each.points);
        EXPECT_TRUE(play.kumpikuoli1 && !play.kumpikuoli2);
        EXPECT_EQ(isZoomed(), each.mode == Mode::OnePlayer);
    }
}

TEST_F(LossTest, ForPointsAHeroPaysAtMostOnceInTwoSeconds) {
    start(Mode::ForPoints);
    loppuikomaalit(level.norsu2);
    run(1900);
    // Only 1.9 s have passed, so even lethal harm, to the hero or its trunk, neither costs points
    // nor ends the match.
    loppuikomaalit(level.norsu2, Hurt::Lethal);
    loppuikomaalit(level.norsu2->karsapaa, Hurt::Lethal);
    EXPECT_TRUE(isPlaying());
    run(200);
    loppuikomaalit(level.norsu2);
    EXPECT_EQ(play.points2, -1000);

    // The wait runs on in the Resuming state. The third payment then makes 3 * -500 = -1500.
    play.peliohi = PlayState::Resuming;
    run(2100);
    play.peliohi = PlayState::Playing;
    loppuikomaalit(level.norsu2);
    EXPECT_EQ(play.points2, -1500) << "the value comes back also while the pause menu is closing";
}

TEST_F(LossTest, TheLevelIsLostWithTooMuchCargo) {
    // With a target of 3 out of 5, two losses are borne before any delivery, and none after two.
    // The loop goes one loss further, and that one must end the level.
    for (const auto& [delivered, bearable] : {std::pair{0, 2}, {2, 0}}) {
        start(Mode::OnePlayer, 3);
        level.maalilista = 5;
        level.kotiutukset = delivered;
        for (int lost = 1; lost <= bearable + 1; ++lost) {
            loppuikomaalit(objective({}));
            EXPECT_EQ(isPlaying(), lost <= bearable);
        }
    }
}

TEST_F(LossTest, InAMatchLostCargoCostsAtMostPoints) {
    start(Mode::DeathMatch);
    loppuikomaalit(worth(1300, 2, objective({})));
    EXPECT_TRUE(isPlaying() && play.points2 == 0);

    start(Mode::ForPoints);
    // Half the value is charged to the player who handled it last: 1300 / 2 = 650. The thing was
    // lost at x = -400, but its number shows at x = 0, where it can be seen.
    loppuikomaalit(worth(1300, 2, objective({-400, 300})), Hurt::OutOfWorld);
    EXPECT_TRUE(isPlaying());
    EXPECT_EQ(play.points2, -650);
    EXPECT_EQ(lastPopUp()->position(), Vec2(0, 300));
}

TEST_F(LossTest, APartIsJudgedAsItsOwnerUnlessItIsAZombies) {
    const Object part = box({});
    part->orja = true;
    part->isanta = objective({}, Objective::Protect);
    // The two calls differ only in this flag. While it is set the part is ignored; without it the
    // loss falls on the protected owner and ends the level.
    part->onZombin = true;
    loppuikomaalit(part);
    EXPECT_TRUE(isPlaying());
    part->onZombin = false;
    loppuikomaalit(part);
    EXPECT_EQ(play.peliohi, PlayState::Lost);
}

TEST_F(LossTest, ADestroyedTargetCountsOnceAndAZombieForTheNearerBait) {
    start(Mode::ForPoints, 1);
    level.syotti1 = level.norsu;
    level.syotti2 = level.norsu2;
    // The box names player 1, yet the 800 go to player 2, whose hero is the nearer bait.
    const Object zombie = worth(800, 1, objective({1500, 900}, Objective::Destroy));
    zombie->onZombi = true;
    loppuikomaalit(zombie, Hurt::OutOfWorld);
    // Reporting the same loss again must not raise the count or pay twice.
    loppuikomaalit(zombie, Hurt::OutOfWorld);
    EXPECT_EQ(level.kotiutukset, 1);
    EXPECT_EQ(level.maali->vaihe, GoalPhase::Open);
    EXPECT_EQ(play.points2, 800);
    EXPECT_EQ(lastPopUp()->position(), Vec2(1200, 750));
}

TEST_F(LossTest, NothingTakesAWinAway) {
    play.peliohi = PlayState::Won;
    // Any one of these three would lose a level still in play.
    for (const Object lost : {level.norsu, objective({}), objective({}, Objective::Protect)}) {
        loppuikomaalit(lost, Hurt::Lethal);
    }
    EXPECT_EQ(play.peliohi, PlayState::Won);
}

TEST_F(ScoreTest, FloatsUpAsANumberAndGoes) {
    // Negative zero must show as "0" without a sign, and in red, since only gains are green. The
    // sum is 2500 - 650 + 0 + 12.5 = 1862.5, all in play.points although player 2 is named.
    const std::pair<double, const char*> cases[] = {{2500, "+2500"}, {-650, "-650"}, {-0.0, "0"}, {12.5, "+12.5"}};
    for (const auto& [points, text] : cases) {
        bonuksia(kCentre, points, 2);
        EXPECT_EQ(lastPopUp()->text(), text);
        EXPECT_EQ(lastPopUp()->tint(), points > 0 ? Color(0, 100, 0) : Color(255, 0, 0));
    }
    EXPECT_EQ(play.points, 1862.5) << "there is one score outside a match";
    run(1200);
    EXPECT_EQ(layers.pelitekstit->childCount(), 0);
}

} // namespace
} // namespace ronkoland
