#include <algorithm>
#include <utility>

#include "chapters/chapters.hpp"
#include "harness/screens.hpp"
#include "support/game_test.hpp"

// The mountains' own rules, whatever the layouts: where each level is set and what runs in it, the second hero's
// ledges, the smoking pot and the pot of fire, the countdowns beside the calves, and what the ninjas of the
// challenges are worth.

namespace ronkoland {
namespace {

constexpr int kChapter = 4;

class Mountains : public GameTest {
protected:
    static void define(int levelNumber, bool twoPlayers = false) { defineLevelOf(kChapter, levelNumber, twoPlayers); }

    void playLevel(int levelNumber, int players = 1) {
        enterLevel({kChapter, levelNumber}, players);
        ASSERT_TRUE(startPlaying(*app));
    }

    /// Nobody touches the screen, and the hero stays where it is, out of the way of what is tried.
    void leaveAlone(int levelNumber) {
        ASSERT_NO_FATAL_FAILURE(playLevel(levelNumber));
        level.norsu->body().setType(BodyType::Static);
    }
};

struct Setting {
    int level;
    std::string background;
    int countdown; ///< Seconds before every stick goes off; 0 for none.
};

class Settings : public Mountains, public testing::WithParamInterface<Setting> {};

TEST_P(Settings, GiveTheBackgroundTheCountdownAndNoTrack) {
    const Setting& wanted = GetParam();
    define(wanted.level);
    EXPECT_EQ(level.taustakuva, wanted.background);
    EXPECT_FALSE(level.pelimusa);
    EXPECT_EQ(level.ajastin, wanted.countdown);
    EXPECT_EQ(level.ajastintyyppi, wanted.countdown > 0 ? 1 : 0);
    EXPECT_EQ(level.roskisesto, wanted.level == 13) << "only the walled pit keeps what leaves the world";
}

const std::string kMountains = "vuoristo";
const std::string kTemple = "temppeli";

INSTANTIATE_TEST_SUITE_P(Levels, Settings,
                         testing::Values(Setting{1, kMountains, 0}, Setting{2, kTemple, 0}, Setting{3, kMountains, 0},
                                         Setting{4, kMountains, 0}, Setting{5, kMountains, 0}, Setting{6, kTemple, 0},
                                         Setting{7, kMountains, 0}, Setting{8, kMountains, 0}, Setting{9, kTemple, 0},
                                         Setting{10, kTemple, 0}, Setting{11, kTemple, 20}, Setting{12, kMountains, 20},
                                         Setting{13, kMountains, 0}, Setting{14, kMountains, 50},
                                         Setting{15, kTemple, 50}, Setting{31, kMountains, 0},
                                         Setting{32, kMountains, 0}, Setting{41, kMountains, 0},
                                         Setting{42, kMountains, 0}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(Mountains, ANumberWithoutALevelBuildsNothingButKeepsTheMountains) {
    for (const int number : {16, 33}) {
        restart();
        define(number);
        EXPECT_FALSE(level.norsu) << number;
        EXPECT_EQ(level.taustakuva, kMountains) << number;
        EXPECT_FALSE(level.pelimusa) << number;
    }
}

// Where the second hero starts on the very edge, two players get a fixed slab to stand on, and one player doesn't.
TEST_F(Mountains, TheSecondHerosLedgeIsThereOnlyForTwo) {
    const std::map<int, Vec2> ledges{{3, {-135, 379}}, {11, {-102, 395}}, {13, {1220, 762}}};
    for (const auto& [levelNumber, at] : ledges) {
        for (const bool twoPlayers : {false, true}) {
            restart();
            define(levelNumber, twoPlayers);
            const std::vector<Object> slabs = inTheWorld("kivipaasi");
            const auto ledge =
                std::find_if(slabs.begin(), slabs.end(), [at](Object slab) { return isNear(slab->position(), at, 1); });
            ASSERT_EQ(ledge != slabs.end(), twoPlayers) << "level " << levelNumber;
            if (twoPlayers) {
                EXPECT_EQ((*ledge)->body().type(), BodyType::Static) << "level " << levelNumber;
            }
        }
    }
}

TEST_F(Mountains, TheSmokingPotIsNeitherSweptNorCountedAndCarriesItsSmoke) {
    playLevel(1);
    EXPECT_TRUE(objectsOf(layers.maailmaoliot, "pata").empty());
    const std::vector<Object> pots = objectsOf(layers.runkoGroup, "pata");
    ASSERT_EQ(pots.size(), 1U);
    const Object pot = pots.front();
    EXPECT_EQ(pot->body().type(), BodyType::Dynamic);
    EXPECT_EQ(pot->tyyppi, Tyyppi::Pata);
    EXPECT_EQ(pot->emitterinimi.rfind("savu", 0), 0U) << pot->emitterinimi;
    run(5000);
    const Emitter* smoke = particles().emitter(pot->emitterinimi);
    EXPECT_TRUE(smoke != nullptr && smoke->emitting);
}

// Whatever burns and touches the unseen box in the pot catches fire, and the fire outlasts any other.
TEST_F(Mountains, ThePotOfFireNeverGoesOut) {
    leaveAlone(13);
    std::vector<Object> boxes = inTheWorld("laatikko");
    ASSERT_EQ(boxes.size(), 1U);
    const Object flames = boxes.front();
    EXPECT_EQ(flames->body().type(), BodyType::Static);
    EXPECT_EQ(flames->alpha(), 0);
    const auto lights = [&] {
        const Object tinder = newObject(layers.maailmaoliot, Shape::circle(20), flames->position());
        tinder->addBody(BodyType::Dynamic, {.sensor = true});
        tinder->palava = true;
        run(100);
        const bool caught = !tinder->palava;
        tinder.remove();
        return caught;
    };
    EXPECT_TRUE(lights());
    run(15000); // Longer than any fire that is counted down.
    ASSERT_TRUE(isPlaying());
    EXPECT_EQ(flames->paloaika, kEndlessFire);
    EXPECT_TRUE(lights());
}

// The calf has been left beside the dynamite: when nobody stirs, the countdown takes it with the sticks, and the
// level's clock only starts after that.
class Countdowns : public Mountains, public testing::WithParamInterface<int> {};

TEST_P(Countdowns, BlowTheSticksBesideTheCalfWhileTheClockWaits) {
    leaveAlone(GetParam());
    const int clock = level.aika;
    const int seconds = level.ajastin;
    run((seconds - 1) * 1000.0);
    EXPECT_EQ(level.aika, clock);
    EXPECT_FALSE(inTheWorld("dynamiitti").empty());
    EXPECT_TRUE(isPlaying());
    run(2500);
    EXPECT_TRUE(inTheWorld("dynamiitti").empty());
    EXPECT_EQ(play.peliohi, PlayState::Lost) << "the calf goes up with the sticks";
}

INSTANTIATE_TEST_SUITE_P(Levels, Countdowns, testing::Values(11, 12, 15),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(Mountains, TheChallengesNinjasCarryTheirWorth) {
    using Worths = std::vector<std::pair<double, double>>; // Scale and points.
    const std::map<int, Worths> worths{
        {31,
         {{1.5, 2000},
          {1.8, 1100},
          {1.8, 1500},
          {1.5, 1500},
          {1.5, 1300},
          {1.5, 1500},
          {2.5, 1500},
          {2.5, 1500},
          {2.5, 1500}}},
        {32, {{1.9, 2000}, {1.3, 1100}, {1.5, 1500}, {1.5, 1500}, {1.35, 1300}, {1.5, 1500}}},
        {41, {{1.9, 2000}, {1.8, 1800}, {1.7, 1500}}},
        {42, {{1.5, 1500}, {1.5, 1500}, {2, 2000}}},
    };
    for (const auto& [levelNumber, table] : worths) {
        restart();
        define(levelNumber);
        Worths built;
        for (const Object ninja : inTheWorld("ninjaapina")) {
            EXPECT_TRUE(ninja->bonus);
            EXPECT_EQ(ninja->maali, levelNumber < 40 ? Objective::Destroy : Objective::None);
            built.emplace_back(ninja->skaala, ninja->bonuksia);
        }
        Worths wanted = table;
        std::sort(built.begin(), built.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(built, wanted) << "level " << levelNumber;
    }
}

} // namespace
} // namespace ronkoland
