/*
 * Puts a snake, a crocodile or a piranha in a weightless world with something to hunt, and checks
 * when it goes for the prey, what hides the prey from it, and what follows a bite. The static
 * makers place a hunter, prey adds a target, and goesForPrey lets time run and reads the outcome.
 * brush brings a victim to the hunter instead, so that a bite can be tested without a lunge. The
 * loops call begin again for each case.
 */
#include "core/predators.hpp"

#include "objects/teeelukat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

class Predators : public WorldTest {
protected:
    Predators() { begin({.weightless = true}); }

    static Object prey(Vec2 position) {
        const Object made = box(position, 30);
        made->myName = "panda";
        made->tyyppi = Tyyppi::Elain;
        made->syotava = made->katseblokki = true;
        return made;
    }

    // Each of these has prey at kPrey in its sense, and nothing but air at kBetween.
    static constexpr Vec2 kPrey{250, 400};
    // Prey, screen and hunters share y 400: the prey is at x 250, this spot at 310 and the hunters
    // at 400 or 500. A lunge therefore goes left, which goesForPrey relies on.
    static constexpr Vec2 kBetween{310, 400};
    static Object snake() { return teeKaarme(1, 3, 400, 400, 90, 1); }
    static Object crocodile() { return teeKroko(500, 400, 0, 1, 1); }
    static Object piranha() { return teeKala(kPiranha, 500, 400, 180, 1); }

    bool goesForPrey(Object hunter) {
        run(150);
        // A fish has a flag that tells whether it has a target. The other hunters have no Fish
        // state, so the lookup gives null and a leftward speed above 20 counts as a lunge, while
        // slow drift does not.
        const Fish* fish = hunter->findState<Fish>();
        return fish != nullptr ? fish->kohdeon : hunter->body().velocity().x < -20;
    }

    /// Lets the victim touch the spot for a moment, without being pushed off it.
    void brush(Object victim, Vec2 spot) {
        const Vec2 home = victim->position();
        victim->body().setSensor(true);
        victim->setPosition(spot);
        run(40);
        victim->setPosition(home);
    }
};

TEST_F(Predators, OnlyLooseOpaqueBodiesHidePrey) {
    struct Case {
        const char* what;
        BodyType type;
        Name name;
        bool katseblokki;
        bool landHuntersSee;
        bool piranhaSees;
    };
    // The crate hides prey from all three hunters and the nameless body only from the piranha.
    // Terrain and the zebra, the one case with katseblokki set, hide it from none.
    for (const Case& between : {Case{"terrain", BodyType::Static, "maa", false, true, true},
                                Case{"a crate", BodyType::Dynamic, "laatikko", false, false, false},
                                Case{"a zebra", BodyType::Dynamic, "seepra", true, true, true},
                                Case{"a nameless body", BodyType::Dynamic, {}, false, true, false}}) {
        for (const auto make : {snake, crocodile, piranha}) {
            begin({.weightless = true});
            const Object hunter = make();
            prey(kPrey);
            const Object screen = box(kBetween, 20);
            screen->body().setType(between.type);
            // A sensor does not stop a hunter that lunges through it, so the measured speed
            // depends on sight alone.
            screen->body().setSensor(true);
            screen->myName = between.name;
            screen->katseblokki = between.katseblokki;
            EXPECT_EQ(goesForPrey(hunter), make == piranha ? between.piranhaSees : between.landHuntersSee)
                << hunter->myName.text() << " behind " << between.what;
        }
    }
}

// Snake and prey share x 400, so a slope taken as dy / dx would divide by zero. The strike goes
// down, not left, so its sound is counted here instead of asking goesForPrey.
TEST_F(Predators, ASightLineStraightDownWorksLikeAnyOther) {
    for (const bool hidden : {false, true}) {
        begin({.weightless = true});
        teeKaarme(1, 3, 400, 200, 0, 1, false);
        prey({400, 380});
        box({hidden ? 400 : 440, 300}, 20)->myName = "laatikko";
        run(150);
        EXPECT_EQ(heard("snake"), hidden ? 0 : 1);
    }
}

TEST_F(Predators, MeatDoesNotHideItself) {
    const Object hunter = piranha();
    box(kPrey)->myName = "lihapala";
    EXPECT_TRUE(goesForPrey(hunter));
}

TEST_F(Predators, NothingHuntsAfterTheLevelsEndOrWithItsSenseOff) {
    for (const auto make : {snake, crocodile, piranha}) {
        for (const bool over : {true, false}) {
            begin({.weightless = true});
            const Object hunter = make();
            if (over) {
                play.peliohi = PlayState::Won;
            } else if (make == piranha) {
                hunter->state<Fish>().suu->vedessa = false;
            } else {
                (make == snake ? hunter->kaarmeaisti : hunter->krokoaisti)->aisti = Readiness::Off;
            }
            // Added after the switch-off, so the sense cannot have noticed the prey while it was
            // still on.
            prey(kPrey);
            EXPECT_FALSE(goesForPrey(hunter)) << hunter->myName.text();
        }
    }
}

// The prey goes 50 ms after it appears. The sense must still pause at 550 ms and be free by 650
// ms.
TEST_F(Predators, ASenseWhosePreyVanishesMakesNoLungeAndIsFreeAgainOnTime) {
    const Object head = snake();
    const Object target = prey(kPrey);
    run(50);
    target.remove();
    run(500);
    EXPECT_TRUE(head->kaarmeaisti->paussi);
    run(100);
    EXPECT_FALSE(head->kaarmeaisti->paussi);
    EXPECT_EQ(heard("snake"), 0);
}

TEST_F(Predators, AHunterMayVanishAndLeaveItsPartsBehind) {
    for (const auto make : {snake, crocodile, piranha}) {
        begin({.weightless = true});
        const Object hunter = make();
        prey(kPrey);
        run(50);
        hunter.remove();
        brush(prey({200, 300}), {445, 400});
        run(1000);
        EXPECT_TRUE(sounds.empty());
    }
}

TEST_F(Predators, ACrocodileBitesWhatLeavesItsJaws) {
    const Object jaws = crocodile();
    jaws->krokoaisti->aisti = Readiness::Off;
    const Object hero = heroes({200, 100});
    hero->karsa.remove();
    hero->karsapaa.remove();
    // The touch lasts 40 ms and the game is still on right after it. The loss comes within the
    // next 40 ms, so the bite follows the end of the contact.
    brush(hero, {390, 400});
    EXPECT_TRUE(isPlaying());
    run(40);
    EXPECT_EQ(play.peliohi, PlayState::Lost);
    EXPECT_EQ(jaws->sprite().sequence(), "kroko2");
    run(200);
    EXPECT_FALSE(hero);
    EXPECT_EQ(count("lihapala"), 4);
    EXPECT_EQ(jaws->syo, Readiness::Ready);
    EXPECT_EQ(heard("kroko1"), 1);
}

TEST_F(Predators, APiranhasBiteEndsEveryMode) {
    for (const Mode mode : {Mode::OnePlayer, Mode::ForPoints}) {
        begin({.mode = mode, .weightless = true});
        play.points = 2000;
        const Object fish = piranha();
        const Object hero = heroes({200, 100});
        hero->karsa.remove();
        hero->karsapaa.remove();
        brush(hero, {430, 400});
        run(100);
        EXPECT_EQ(play.peliohi, PlayState::Lost);
        // A match for points also charges 500 for the bite, 2000 to 1500, but the level is lost in
        // both modes.
        EXPECT_EQ(play.points, mode == Mode::ForPoints ? 1500 : 2000);
        EXPECT_FALSE(hero);
        EXPECT_EQ(fish->sprite().sequence(), "piraija2");
        run(500);
        EXPECT_EQ(fish->sprite().sequence(), "piraija1");
    }
}

TEST_F(Predators, AnOrdinaryFishOnlySpinsWhenItBumpsIntoACreature) {
    const Object fish = teeKala(1, 500, 400, 180, 1);
    brush(prey(kPrey), {440, 400});
    run(100);
    EXPECT_GT(std::abs(fish->body().spin()), 1);
    EXPECT_FALSE(fish->state<Fish>().kohdeon);
    EXPECT_TRUE(sounds.empty());
}

} // namespace
} // namespace ronkoland
