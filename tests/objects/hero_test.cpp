/*
 * Builds heroes for one and two players and checks their parts, sprite sheets, placing and
 * behaviour in water. A hero is made of three objects, a body, a jointed trunk and its tip, and
 * the parts lead back to the body through isanta. Mode, chosen hero, chapter and the turn of the
 * level are settled before a hero is built, since the result depends on them.
 */
#include "objects/teeelukat.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using Hero = WorldTest;

std::string sheetOf(Object hero) { return std::get<Sprite>(hero->look()).sheet().picture; }

TEST_F(Hero, TheSecondCallBuildsAHeroOnlyForTwoPlayers) {
    const int nodes = display().nodeCount();
    level.norsu = teeNorsu(400, 400);
    // In a one-player level the second call returns an empty handle and adds no nodes: the count
    // goes up by the 3 parts of the first hero.
    EXPECT_FALSE(teeNorsu(800, 400));
    EXPECT_FALSE(level.tuplanorsu);
    EXPECT_EQ(display().nodeCount(), nodes + 3);
    EXPECT_EQ(level.norsu->tupla, 1);

    begin({.mode = Mode::Cooperation});
    level.norsu = teeNorsu(400, 400);
    EXPECT_FALSE(level.tuplanorsu);
    const Object second = teeNorsu(800, 400);
    ASSERT_TRUE(second);
    EXPECT_TRUE(level.tuplanorsu);
    for (const Object part : {second, second->karsa, second->karsapaa}) {
        EXPECT_EQ(part->tupla, 2) << part->myName.text();
        EXPECT_TRUE(part->norsu);
        // isanta may be empty on the body itself, which then stands as its own owner.
        EXPECT_EQ(part->isanta ? part->isanta : part, second);
    }
}

TEST_F(Hero, EachPlayerWearsTheSheetOfTheChosenHero) {
    const struct {
        bool girl;
        int chapter;
        const char* first;
        const char* second;
    } cases[] = {
        {false, 1, "kuvat/norsu-spritet.png", "kuvat/norsu-spritet-2.png"},
        {true, 1, "kuvat/norsu-spritet-2.png", "kuvat/norsu-spritet.png"},
        {true, 6, "kuvat/norsu-spritet-3.png", "kuvat/norsu-spritet-3.png"},
    };
    for (const auto& [girl, chapter, first, second] : cases) {
        begin({.mode = Mode::Cooperation});
        // Set after begin() and before heroes(), because the sheet is picked while the hero is
        // built.
        settings.flikka = girl;
        game.mkappale = chapter;
        heroes({400, 400}, {800, 400});
        EXPECT_EQ(sheetOf(level.norsu), first);
        EXPECT_EQ(sheetOf(level.norsu2), second);
        EXPECT_EQ(level.norsu->gravi.has_value(), chapter != 6) << "a diver does not float up";
    }
}

TEST_F(Hero, TheTrunkReachesAlongTheWorldsUpright) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        begin({.z = 0.5, .turned = turned});
        building.ohjaus = true;
        const Object hero = heroes({400, 400});
        // With okulma 0 a reach of 30 is (430, 400); a turn of -90 would make it (400, 370).
        const auto ahead = [&](double reach) { return Vec2{400, 400} + Vec2{reach, 0}.rotated(level.okulma); };
        EXPECT_TRUE(isNear(hero->karsa->position(), ahead(30)));
        EXPECT_TRUE(isNear(hero->karsapaa->position(), ahead(42.5)));
        EXPECT_TRUE(isNear(hero->karsa->jointti->anchor(), ahead(15)));
        EXPECT_EQ(hero->rotation(), level.okulma);
        EXPECT_EQ(hero->karsa->rotation(), level.okulma);
        EXPECT_TRUE(isNear(hero->scale(), {0.2, 0.2}));
        EXPECT_TRUE(isNear(hero->karsapaa->scale(), {0.1, 0.1})) << "the tip is drawn at one size";
        EXPECT_EQ(hero->ohjaus, 1);
    }
}

TEST_F(Hero, FloatsUpInAPoolButSinksInTheSea) {
    for (const int chapter : {1, 6}) {
        SCOPED_TRACE(chapter);
        begin({.z = 0.6, .turned = true});
        game.mkappale = chapter;
        teeVesi(9, 1, 700, 400, 90, 7, 0);
        const Object hero = heroes({640, 400});
        // The whole hero's speed along gravity, which points to the right here.
        const auto speed = [&] {
            // Joints pass momentum between the three parts, so one part's speed may mislead. In
            // total momentum over total mass those inner forces cancel out.
            double mass = 0;
            double momentum = 0;
            for (const Object part : {hero, hero->karsa, hero->karsapaa}) {
                mass += part->body().mass();
                momentum += part->body().velocity().x * part->body().mass();
            }
            return momentum / mass;
        };
        run(1000);
        // Comparing two moments a second apart shows whether the hero gains speed along gravity or
        // against it, whatever speed it had picked up by then.
        const double before = speed();
        run(1000);
        const double sinking = speed() - before;
        if (chapter == 6) {
            EXPECT_GT(sinking, 100) << "left alone, a diver goes down";
            EXPECT_EQ(hero->karsa->body().gravityScale(), -0.5) << "though its trunk still floats";
        } else {
            EXPECT_LT(sinking, -100) << "a hero bobs up out of a pool";
        }
    }
}

} // namespace
} // namespace ronkoland
