/*
 * Builds terrain pieces, slabs, border walls and boats and checks their pictures, outlines,
 * materials and objectives. Helpers read the body's fixtures back as corner points measured from
 * the object, so that a picture can be compared with the shape that collides. Slipperiness and
 * objectives are handed over through fields of building, set before a constructor is called, so
 * the order of calls within a test matters.
 */
#include <algorithm>

#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kAt{640, 400};

Material materialOf(Object object) { return object->body().fixtures().front().material; }
std::string pictureOf(Object object) { return std::get<Image>(object->look()).picture; }

/// The corners of all the body's polygons, measured from the object.
Polygon cornersOf(Object object) {
    Polygon corners;
    for (const Fixture& fixture : object->body().fixtures()) {
        for (const Vec2 corner : std::get<Polygon>(fixture.shape)) {
            // The position is taken off but not the rotation, so a turned object's corners come
            // out turned.
            corners.push_back(corner - object->position());
        }
    }
    return corners;
}

bool hasCorner(Object object, Vec2 wanted) {
    return std::ranges::any_of(cornersOf(object), [&](Vec2 corner) { return distance(corner, wanted) < 0.01; });
}

/// The picture has only a margin round the body: room for its outline and a tuft of grass.
void expectPictureFitsBody(Object object) {
    const Rect body = Rect::enclosing(cornersOf(object));
    const Vec2 from = body.topLeft;
    const Vec2 to = body.bottomRight();
    // The object need not sit in the middle of its body, so the farther side counts. With a body
    // from -30 to 50 and a picture 110 wide, the reach is 50 and the margin 110 / 2 - 50 = 5.
    const Vec2 reach{std::max(-from.x, to.x), std::max(-from.y, to.y)};
    const Vec2 margin = object->screenBounds().size / 2 - reach;
    EXPECT_TRUE(isNear(margin, {4, 4}, 5)) << pictureOf(object);
    EXPECT_GT(std::min(margin.x, margin.y), 0) << pictureOf(object);
}

using Ground = WorldTest;

TEST_F(Ground, EveryPictureFitsItsBodyAtBothLevelsOfDetail) {
    begin({.z = 0.5});
    for (const int detail : {1, 2}) {
        settings.a4 = detail;
        for (int kind = 1; kind <= 6; ++kind) {
            const Object piece = teeMaata(kind, 1, kAt.x, kAt.y, 0, 2);
            expectPictureFitsBody(piece);
            EXPECT_EQ(pictureOf(piece).ends_with("_low.png"), detail == 2);
        }
        for (int kind = 1; kind <= 9; ++kind) {
            for (const bool shortened : {false, true}) {
                const Object slab = teeKivipaasi(kind, 1, kAt.x, kAt.y, 0, 2, 1, true, shortened);
                expectPictureFitsBody(slab);
                // Slabs of kinds 3 and 4 keep the same sort of picture at detail 2.
                EXPECT_EQ(pictureOf(slab).ends_with("_low.png"), detail == 2 && kind != 3 && kind != 4);
            }
        }
    }
}

TEST_F(Ground, FlipsMirrorThePictureAndTheBodyAlike) {
    begin({.z = 0.5});
    int flip = 0;
    for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        // flip runs from 0 to 3 in step with the mirrors: none, left-right, top-bottom, both.
        const Object piece = teeMaata(1, 1, kAt.x, kAt.y, 0, 2, flip++);
        EXPECT_TRUE(isNear(piece->scale(), Vec2{0.47, 0.43} * mirror));
        EXPECT_TRUE(hasCorner(piece, Vec2{194, 13} * mirror));
    }
    const Object slab = teeKivipaasi(1, 1, kAt.x, kAt.y, 30, 2, -1, true);
    EXPECT_TRUE(isNear(slab->scale(), {-1, 1}));
    // z 0.5 times size 2 gives scale 1, so the corner keeps its distance. The turn comes after the
    // mirroring: (58, -38) turned by 30 degrees is about (69, -4).
    EXPECT_TRUE(hasCorner(slab, Vec2{58, -38}.rotated(30)));
}

TEST_F(Ground, OnlyPillarsAndBeamsCanBeShortened) {
    for (const auto& [kind, height] : {std::pair{4, 200}, {7, 270}, {8, 400}, {9, 400}}) {
        const Object slab = teeKivipaasi(kind, 1, kAt.x, kAt.y, 0, 1, 1, true, true);
        EXPECT_NEAR(Rect::enclosing(cornersOf(slab)).size.y, height, 0.01) << kind;
    }
}

TEST_F(Ground, ASlipperyFlagIsUsedUpByTheNextPieceOfItsOwnSort) {
    const auto terrain = [](int material) { return materialOf(teeMaata(1, material, 0, 0, 0, 1)).friction; };
    const auto slab = [](bool fixed) { return materialOf(teeKivipaasi(5, 1, 0, 0, 0, 1, 1, fixed)).friction; };
    building.liukasmaa = true;
    // liukasmaa belongs to terrain, so a slab built in between neither takes it nor clears it: the
    // next terrain piece still gets 0.1 and the one after that 0.7.
    EXPECT_NEAR(slab(true), 0.8, 1e-6);
    building.teeLiukas = true;
    EXPECT_NEAR(terrain(1), 0.1, 1e-6);
    EXPECT_NEAR(terrain(1), 0.7, 1e-6);
    EXPECT_NEAR(slab(false), 0, 1e-6);
    EXPECT_NEAR(slab(false), 0.4, 1e-6);

    // Material 3 is at 0.1 even without the flag, so it takes a further piece of another material
    // to show that the flag has been spent.
    EXPECT_NEAR(terrain(3), 0.1, 1e-6);
    building.liukasmaa = true;
    terrain(3);
    EXPECT_NEAR(terrain(2), 0.7, 1e-6) << "snow uses the flag up too";
}

TEST_F(Ground, ASlabsWeightTellsAnOmittedFixedFromFalse) {
    struct Case {
        int material;
        std::optional<bool> fixed;
        bool light;
        double density;
    };
    for (const Case& c : {Case{2, true, false, 10}, Case{2, false, false, 3}, Case{2, false, true, 0.9},
                          Case{2, {}, false, 6}, Case{3, false, false, 6}}) {
        const Object slab = teeKivipaasi(5, c.material, 0, 0, 0, 1, 1, c.fixed, false, c.light);
        EXPECT_NEAR(materialOf(slab).density, c.density, 1e-6);
        // An empty optional does not equal true, so an omitted value makes a movable slab,
        // although its density of 6 differs from the 3 for false.
        EXPECT_EQ(slab->body().type(), c.fixed == true ? BodyType::Static : BodyType::Dynamic);
        EXPECT_EQ(slab->tyyppi, c.fixed == true ? Tyyppi::Kivi : Tyyppi::Esine);
    }
}

TEST_F(Ground, SlabsAndBoatsTakeTheObjectiveClassButTerrainAndWallsDoNot) {
    building.maaliksi = Objective::Deliver;
    EXPECT_EQ(teeKivipaasi(5, 1, 0, 0, 0, 1)->maali, Objective::Deliver);
    EXPECT_EQ(teePaatti(0, 0, 0, 1)->maali, Objective::Deliver);
    EXPECT_EQ(teeMaata(1, 1, 0, 0, 0, 1)->maali, Objective::None);
    EXPECT_EQ(teeReunat(true, false, false, false)->maali, Objective::None);
    EXPECT_TRUE(objectsOf(layers.maailmaoliot).empty()) << "none of them may be swept away or counted";
}

TEST_F(Ground, UnknownKindsBuildNothing) {
    EXPECT_FALSE(teeMaata(7, 1, 0, 0, 0, 1));
    EXPECT_FALSE(teeMaata(1, 0, 0, 0, 0, 1));
    EXPECT_FALSE(teeMaata(1, 1, 0, 0, 0, 1, -1));
    EXPECT_FALSE(teeKivipaasi(10, 1, 0, 0, 0, 1));
    EXPECT_FALSE(teeKivipaasi(1, 4, 0, 0, 0, 1));
    EXPECT_TRUE(objectsOf(layers.runkoGroup).empty());
}

TEST_F(Ground, EachBorderFlagStopsWhatFliesThatWayAtAnySize) {
    constexpr std::array kWays{Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}};
    for (int side = 0; side < 4; ++side) {
        for (int way = 0; way < 4; ++way) {
            begin({.z = 0.5, .weightless = true});
            teeReunat(side == 0, side == 1, side == 2, side == 3);
            const Object flier = box(kAt);
            flier->body().setVelocity(kWays[way] * 500);
            run(2000);
            // One wall stands at a time. A box flying at it bounces back at half speed, from 500
            // to -250 along its way; in the other directions it keeps its 500.
            EXPECT_NEAR(dot(flier->body().velocity(), kWays[way]), side == way ? -250 : 500, 5) << side << way;
        }
    }
}

TEST_F(Ground, WallsAreNumberedTopBottomLeftRight) {
    EXPECT_FALSE(teeReunat(false, false, false, false));
    const Object last = teeReunat(false, true, false, true);
    // The arguments go top, right, bottom, left, but the numbers go top, bottom, left, right. Here
    // the left wall is 1 and the right one, built last and returned, is 2.
    EXPECT_EQ(last->nro, 2);
    EXPECT_TRUE(isNear(last->position(), {1351, 385}));
    EXPECT_EQ(teeReunat(true, true, true, true)->nro, 4);
}

TEST_F(Ground, ABoatInATurnedLevelHoldsWhatFallsIntoIt) {
    begin({.z = 0.5, .turned = true});
    teePaatti(900, 400, -90, 2);
    const Object cargo = box({800, 400}, 20);
    run(3000);
    // Gravity points right in a turned level, so the cargo falls from x 800 into the boat at 900
    // and comes to rest at 890.
    EXPECT_TRUE(isNear(cargo->position(), {890, 400}, 1));
}

} // namespace
} // namespace ronkoland
