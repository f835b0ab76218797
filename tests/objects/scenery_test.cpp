/*
 * Checks scenery by its geometry: where pictures, bodies, joints and lines of text end up for
 * various sizes, turns and flips of the level. Solidity is probed through the physics world, so a
 * body that does not match its picture is noticed. Trees consist of jointed parts that are told
 * apart by drawing order, which makes the order in which their constructors add parts matter to
 * these tests. Those about trees let time pass, since a wrong joint shows only under load.
 */
#include <algorithm>

#include "core/blast.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using Scenery = WorldTest;

// Asks with a tiny circle whether any body covers the point. It sees bodies only, so a picture
// without one counts as empty.
bool isSolidAt(Vec2 point) { return !physics().overlapping(Circle{0.1, point}).empty(); }

/// A layer's objects in the order in which they are drawn.
std::vector<Object> backToFront(NodeHandle layer) {
    // objectsOf lists the front object first, so the copy is made through reverse iterators.
    const std::vector<Object> objects = objectsOf(layer);
    return {objects.rbegin(), objects.rend()};
}

TEST_F(Scenery, TheBackgroundFillsEveryWindowFromBehindTheLayers) {
    teeTausta("viidakko", true);
    EXPECT_EQ(stage()->children().front(), level.sky);
    EXPECT_LT(level.sky->scale().x, 0);
    // Turning by -90 swaps the picture's width and height, so each window, a narrow one and a wide
    // one, has to be covered both ways.
    for (const double turn : {0, -90}) {
        level.sky->setRotation(turn);
        for (const Vec2 window : {Vec2{1024, 768}, Vec2{1920, 1080}}) {
            for (const Vec2 corner : Viewport(window).visible.corners()) {
                EXPECT_TRUE(level.sky->screenBounds().contains(corner)) << turn << " in " << window.x;
            }
        }
    }
}

TEST_F(Scenery, APieceShrinksWithTheLevelButItsOffsetDoesNot) {
    begin({.z = 0.4});
    const Object cloud = teeTaustaPala(0, 30, -200, 0, 4, true, "myrskypilvi.png");
    EXPECT_EQ(std::get<Image>(cloud->look()).picture, "kuvat/myrskypilvi.png");
    EXPECT_TRUE(isNear(cloud->position(), {670, 200}));
    // 4 * 0.4 / 0.5 = 3.2, as a scale is meant for z 0.5. The offset is added to the middle
    // unscaled: 640 + 30 and 400 - 200.
    EXPECT_TRUE(isNear(cloud->scale(), {3.2, 3.2}));
    EXPECT_EQ(cloud->tint(), Color::grey(100));
    EXPECT_TRUE(cloud->state<BackgroundPiece>().tummaksi);
}

TEST_F(Scenery, UnknownKindsBuildNothing) {
    const int nodes = display().nodeCount();
    teePuu(6, 1, 0, 0, 0, 1, 1);
    // Here the kind is known and the type is not; the sign below likewise has a known number but
    // an unknown model.
    teePuu(1, 3, 0, 0, 0, 1, 1);
    teeHauta(0, 0, 0, 0, 1, 1, 1, false);
    teeTaustaPala(7, 0, 0, 0, 1, false);
    teeVesikasvit(5, {}, 0, 0, 0, 1, 0, 0, 0);
    teeOhjekyltti(1, 3, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(display().nodeCount(), nodes);
}

TEST_F(Scenery, BodiesAreMirroredWithTheirPictures) {
    for (const int flip : {1, -1}) {
        begin({.z = 0.5});
        EXPECT_TRUE(isNear(teePuu(1, 1, 300, 400, 0, 1, flip)->scale(), {flip, 1}));
        // For flip 1 the point at x 380 is solid and 220 is not; for -1 it is the other way round.
        // Probing both sides catches a body that stays unmirrored as well as one that is
        // symmetrical.
        EXPECT_TRUE(isSolidAt({300 + 80 * flip, 379})) << "the crown's longer side";
        EXPECT_FALSE(isSolidAt({300 - 80 * flip, 379}));

        EXPECT_TRUE(isNear(teeHauta(1, 900, 400, 0, 1, 2, flip, false)->scale(), {flip, 2}));
        EXPECT_TRUE(isSolidAt({900 + 70 * flip, 320})) << "the crossbar's lower end";
        EXPECT_FALSE(isSolidAt({900 - 70 * flip, 320}));
    }
}

TEST_F(Scenery, ABackgroundGraveIsOutOfPlay) {
    const Object grave = teeHauta(3, 640, 400, 0, 1, 1, 1, true);
    // Without a body nothing can collide with it, whatever layer it is drawn in.
    EXPECT_FALSE(grave->hasBody());
    EXPECT_EQ(grave->parent(), layers.taustaGroup);
}

TEST_F(Scenery, JointedTreesStayTurnedAboutTheirRoots) {
    for (const double rotation : {0, 20, -90}) {
        SCOPED_TRACE(rotation);
        begin({.z = 0.5, .turned = rotation == -90});
        teePalmu(400, 400, rotation, 4);
        // The spruce's position lies 60 below the y passed in, whatever the rotation.
        EXPECT_TRUE(isNear(teeKuusi(900, 400, rotation, 4)->position(), {900, 460}));
        run(3000);
        const std::vector<Object> parts = backToFront(layers.maailmaoliot);
        ASSERT_EQ(parts.size(), 11U);
        // The offset turns with the tree. For the palm it gives {400, 260} upright and {260, 400}
        // at -90. The palm is built first, so its parts come before those of the spruce, whose
        // last part is index 10.
        EXPECT_TRUE(isNear(parts[2]->position(), Vec2{400, 400} + Vec2{0, -140}.rotated(rotation), 6));
        EXPECT_TRUE(isNear(parts[10]->position(), Vec2{900, 460} + Vec2{0, -190}.rotated(rotation), 6));
    }
}

TEST_F(Scenery, ACutPalmDropsAllThatHangsOnTheCutPart) {
    // Part is the index from the back whose joint is cut; falling includes that part itself.
    // Cutting part 1 brings down six parts, cutting part 3 just that one.
    const struct {
        std::size_t part;
        int falling;
    } cuts[] = {{1, 6}, {2, 5}, {3, 1}};
    for (const auto& [part, falling] : cuts) {
        begin({});
        teePalmu(640, 400, 30, 2);
        // Taken before the cut, so that the indices and the count refer to the palm as it was
        // built.
        const std::vector<Object> parts = backToFront(layers.maailmaoliot);
        parts.at(part)->jointti.remove();
        run(4000);
        // There is no floor, so whatever came loose is far below 600 after 4000 ms, while the rest
        // stays near 400.
        EXPECT_EQ(std::ranges::count_if(parts, [](Object each) { return each->y() > 600; }), falling) << part;
    }
}

TEST_F(Scenery, ABlastStripsAPalmButNotASpruce) {
    teePalmu(560, 400, 0, 1);
    teeKuusi(720, 400, 0, 1);
    // Midway between the trees, 80 from each, so distance cannot explain the different outcome.
    dynamiittiPum2({640, 340}, 1);
    run(500);
    for (const Object part : objectsOf(layers.maailmaoliot)) {
        // One comparison checks both ways: spruce branches must still have their joint, and
        // everything else must have none.
        EXPECT_EQ(static_cast<bool>(part->jointti), part->myName == "kuusenoksa") << part->myName.text();
    }
}

TEST_F(Scenery, AWaterPlantIsHingedBelowUnlessItLiesTurned) {
    // Only exactly -90 moves the hinge to the side. At -60, -120 and 90 it stays at {-10, 140}, as
    // for an upright plant. A flip mirrors it across the plant's length: in x when upright, in y
    // at -90.
    const struct {
        double rotation;
        int flip;
        Vec2 hinge;
    } plants[] = {{0, 1, {-10, 140}},   {0, -1, {10, 140}},    {-90, 1, {140, 10}}, {-90, -1, {140, -10}},
                  {-60, 1, {-10, 140}}, {-120, 1, {-10, 140}}, {90, 1, {-10, 140}}};
    const Object ground = floorAt();
    for (const auto& [rotation, flip, hinge] : plants) {
        // The plant is put at 0, 0 so that the anchor's position can be compared with the offset
        // directly.
        const Object plant = teeVesikasvi(ground, 0, 0, rotation, 2, flip, 0, 255, 0);
        EXPECT_TRUE(isNear(plant->jointti->anchor(), hinge)) << rotation;
    }
}

TEST_F(Scenery, AClusterOfPlantsGrowsBackwardsBehindTheOtherDecor) {
    const Object piece = teeTaustaPala(1, 0, 0, 0, 1, false);
    teeVesikasvit(3, floorAt(), 100, 200, 0, 1, 100, 200, 100);
    const std::vector<Object> decor = backToFront(layers.taustaGroup);
    ASSERT_EQ(decor.size(), 4U);
    // The rearmost plant is shifted by {20, 15} and darker than the colour passed in: 200 becomes
    // 180 in green and 100 becomes 70 in blue.
    EXPECT_TRUE(isNear(decor[0]->position(), {120, 215}));
    EXPECT_EQ(decor[0]->tint(), Color(100, 180, 70));
    // The piece was built first and still ends up in front, so the plants are put in behind what
    // is already there.
    EXPECT_EQ(decor[3], piece);
}

TEST_F(Scenery, ASignLaysItsLinesOutWhateverTheLevelsSize) {
    // The offsets count from the sign's position moved by the 7 and 50 passed below, so "Teller"
    // upright lies at {607 + 20, 350 - 10} = {627, 340}. At 90 and -90 the lines follow one
    // another along x instead of y. The Finnish text fills one line, yet the second exists as a
    // blank.
    const struct {
        Language language;
        int n, model;
        double rotation;
        int flipX, flipY;
        std::vector<std::pair<std::string, Vec2>> lines;
    } signs[] = {
        {Language::English, 1, 1, 0, -1, 1, {{"Fly Here", {-20, -40}}}},
        {Language::English, 4, 2, 0, 1, 1, {{"Fortune", {20, -60}}, {"Teller", {20, -10}}}},
        {Language::English, 4, 2, -90, 1, -1, {{"Fortune", {-60, -20}}, {"Teller", {-10, -20}}}},
        {Language::English, 4, 2, 90, -1, 1, {{"Fortune", {10, 20}}, {"Teller", {60, 20}}}},
        {Language::Finnish, 4, 2, 0, 1, -1, {{"Ennustaja", {20, 30}}, {" ", {20, -10}}}},
    };
    for (const auto& [language, n, model, rotation, flipX, flipY, lines] : signs) {
        begin({.z = 0.5});
        settings.kieli = language;
        const Object sign = teeOhjekyltti(n, model, 600, 300, rotation, 2, flipX, flipY, 7, 50);
        // Scale 2 at z 0.5 comes out as 1, which leaves just the signs of the flips.
        EXPECT_TRUE(isNear(sign->scale(), {flipX, flipY}));
        const std::vector<NodeHandle> nodes = layers.taustaGroup->children();
        // The sign itself is the first node and its lines follow. Stopping here on a wrong number
        // keeps the loop from reading past the end.
        ASSERT_EQ(nodes.size(), lines.size() + 1);
        for (std::size_t line = 0; line < lines.size(); ++line) {
            EXPECT_EQ(nodes[line + 1]->text(), lines[line].first);
            EXPECT_TRUE(isNear(nodes[line + 1]->position(), Vec2{607, 350} + lines[line].second));
            EXPECT_EQ(nodes[line + 1]->rotation(), rotation);
        }
    }
}

} // namespace
} // namespace ronkoland
