/*
 * Builds props through their constructors in a simulated world, lets it run for some milliseconds
 * and checks where the parts are, what broke and what was heard. A test that needs a special size,
 * turn or gravity calls begin before it builds anything, and loops call it again for each case.
 * Parts that a constructor does not return are looked up by layer and name. An Object handle is
 * false once its object is gone, so handles are kept across a run and then tested as booleans.
 */
#include "core/shredding.hpp"
#include "core/trunk.hpp"
#include "objects/teepalikat.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using Props = WorldTest;

TEST_F(Props, AHeroIsSteeredByImpulsesUntilItHasLeftEveryGlow) {
    begin({.z = 0.5, .mode = Mode::Cooperation, .weightless = true});
    const Object statue = teeNorsuPatsas(2, 300, 600, 0, 0.4, 1);
    teeNorsuPatsas(2, 600, 600, 0, 0.4, -1);
    teeNorsuPatsas(1, 1000, 600, 0, 0.4, 1);
    // The kind 1 statue at x 1000 is not registered, so it serves as the control below.
    EXPECT_EQ(level.bnorsu.size(), 2U);
    EXPECT_DOUBLE_EQ(statue->skaala, 0.8);

    heroes({1000, 450}, {450, 450});
    const Object hero = level.norsu2;
    // The shifts add up: the hero's x goes 450, 200, -50. That is within reach of the kind 2
    // statues at 300 and 600, then of the first alone, then of neither. ohjaus therefore has to
    // count glows; a plain flag would be cleared on leaving the first of two.
    for (const auto& [shift, glows] : {std::pair{0, 2}, {-250, 1}, {-250, 0}}) {
        // The hero's parts are shifted by the same amount, so they keep their places relative to
        // one another.
        for (const Object part : {hero, hero->karsa, hero->karsapaa}) {
            part->moveBy({shift, 0});
        }
        run(100);
        EXPECT_EQ(hero->ohjaus, glows);
        EXPECT_EQ(level.norsu->ohjaus, 0);
    }
}

TEST_F(Props, AGlowKeepsTurningOnAStandingStatue) {
    floorAt(700);
    const Object statue = teeNorsuPatsas(2, 640, 580, 0, 0.4, 1);
    run(5000);
    const Object glow = objectsOf(layers.taustaGroup, "hohto").at(0);
    // The glow turns 0.01 degrees per millisecond, so 5000 ms give 50.
    EXPECT_NEAR(glow->rotation(), 50, 0.5);
    EXPECT_TRUE(isNear(glow->position(), statue->position() - Vec2{8, 0}, 0.5));
    EXPECT_NEAR(statue->rotation(), 0, 1);
}

TEST_F(Props, AGongSoundsAtMostOnceIn300Ms) {
    teeKongi(640, 200, 0, 1);
    const Object gong = objectsOf(layers.maailmaoliot, "kongi").at(0);
    // Strokes land at about 0, 200 and 350 ms, as each round adds its wait and 50 ms of contact.
    // The second comes too soon after the first, the third is past the 300 ms. The expected number
    // is the running total of sounds.
    for (const auto& [wait, strokes] : {std::pair{0, 1U}, {150, 1U}, {100, 2U}}) {
        run(wait);
        const Object stick = box(gong->position());
        // A sensor reports contact without pushing, so the gong can still be expected at rest
        // after the strokes.
        stick->body().setSensor(true);
        run(50);
        stick.remove();
        EXPECT_EQ(sounds.size(), strokes);
    }
    EXPECT_TRUE(isNear(gong->position(), {640, 330}, 0.5));
    gong.remove();
    run(500);
}

TEST_F(Props, OnlyAHardFallShattersASnowballAndNoneASnowman) {
    floorAt(700);
    const Object nudged = teeLumipallo(200, 640, 0, 1);
    const Object dropped = teeLumipallo(600, 200, 0, 1);
    // The final true makes this ball a snowman's head, which has to survive the same fall from 200
    // that breaks the plain ball.
    const Object head = teeLumipallo(1000, 200, 0, 1, {}, true);
    run(3000);
    EXPECT_TRUE(nudged);
    EXPECT_TRUE(head);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(count("pala"), 4);
    EXPECT_EQ(objectsOf(layers.maailmaoliot, "pala").at(0)->tyyppi, Tyyppi::EiPala);
}

TEST_F(Props, WeldedSnowballsStayAsTheyWereBuilt) {
    const Object base = teeLumipallo(200, 500, 0, 1.2, levelAnchor());
    // The head is attached to the base and the base to the level, so any slack in either weld
    // would show as a shift or turn within the 2000 ms.
    const Object head = teeLumipallo(280, 430, -90, 1.2, base, true);
    run(2000);
    EXPECT_TRUE(isNear(head->position(), {280, 430}, 1));
    EXPECT_NEAR(head->rotation(), -90, 1);
}

TEST_F(Props, AClubsHeadCutsWhereItsTurnedPictureShowsIt) {
    begin({.z = 0.5, .weightless = true});
    const Object handle = teeNuija(500, 300, 90, 2);
    // Turned by 90 degrees, the club points right. The two bamboos lie at its height, 110 to the
    // left and 115 to the right of its centre, so only the one on the right may be cut.
    const Object byTheGrip = teeBambu(2, 390, 383, 0, 1, false);
    const Object byTheHead = teeBambu(2, 615, 383, 0, 1, false);
    EXPECT_TRUE(isNear(handle->position(), {500, 383}));
    run(200);
    EXPECT_TRUE(byTheGrip);
    EXPECT_FALSE(byTheHead);
}

TEST_F(Props, ATurnedCannonIsBuiltWithItsWheelsInPlace) {
    begin({.weightless = true});
    const Object cannon = teeTykki(640, 400, -73, 1, -1);
    run(500);
    EXPECT_NEAR(cannon->rotation(), -73, 0.01);
    // The wheel's offset is given for an unturned cannon and turned along with it. Gravity is off,
    // so a miss cannot be put down to falling.
    EXPECT_TRUE(isNear(cannon->state<Cannon>().pyora2->position(), kCentre + Vec2{-100, 40}.rotated(-73)));
}

TEST_F(Props, WhatBreaksLeavesItsPieces) {
    // The lambdas capture nothing, which lets them be stored as plain function pointers. Kind 2
    // bamboo is listed with the last flag both ways because the flag alone takes it from two
    // pieces to none.
    const std::vector<std::pair<int, Object (*)()>> cases{
        {0, [] { return teeBambu(1, 640, 400, 0, 1, false); }},
        {2, [] { return teeBambu(2, 640, 400, 0, 1, false); }},
        {0, [] { return teeBambu(2, 640, 400, 0, 1, true); }},
        {2, [] { return teeBambu(4, 640, 400, 0, 1, true); }},
        {0, [] { return teeBambu(5, 640, 400, 0, 1, false); }},
        {0, [] { return teeKiinaSilta(640, 400, 0, 1, 0.5); }},
        {3, [] { return teeKiinaSilta(640, 400, 0, 1, 0.5, true); }},
        {2, [] { return teeOlkikatto(640, 400, 0, 1); }},
    };
    for (const auto& [pieces, build] : cases) {
        begin({});
        const Object whole = build();
        // The name is read before the shredder gets the object.
        SCOPED_TRACE(whole->myName.text());
        silppuriin(whole);
        run(50);
        EXPECT_EQ(count("pala"), pieces);
    }
}

TEST_F(Props, OnlyTheNextRoofGetsSpikesAndTheyDoNotCutIt) {
    begin({.z = 0.5, .turned = true});
    floorAt(700);
    // The first roof built uses the request up; it is not set again for the second one.
    building.teepiikkei = true;
    const Object spiked = teeOlkikatto(660, 200, -90, 2);
    const Object plain = teeOlkikatto(660, 600, -90, 2);
    run(1000);
    ASSERT_EQ(count("piikit"), 1);
    // The level is turned by -90, so the 40 to the left is the side above the roof.
    EXPECT_TRUE(
        isNear(objectsOf(layers.maailmaoliot, "piikit").at(0)->position(), spiked->position() - Vec2{40, 0}, 1));
    EXPECT_NEAR(objectsOf(layers.maailmaoliot, "piikit").at(0)->rotation(), -90, 1);
    EXPECT_EQ(spiked->tyyppi, Tyyppi::Esine);
    EXPECT_EQ(plain->tyyppi, Tyyppi::Isoesine);
}

TEST_F(Props, HutsStandByThemselves) {
    struct Design {
        int number;
        int supports;
        double uprightDepth;
        double turnedDepth;
    };
    for (const Design design : {Design{1, 2, 115, 115}, {2, 4, 256, 240}, {3, 8, 406, 375}, {4, 4, 276, 255}}) {
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(fmt::format("design {}, turned {}", design.number, turned));
            begin({.z = 0.5, .turned = turned});
            // The 0.75 is the hut's scale 1.5 times z 0.5. Design 2 turned needs its floor at 300
            // + 0.75 * 240 = 480; a floor placed elsewhere would leave the hut hanging or push
            // into it.
            floorAt(300 + 0.75 * (turned ? design.turnedDepth : design.uprightDepth));
            teeOlkiMaja(design.number, 300, 300, level.okulma, 1.5);
            run(5000);
            const Object roof = objectsOf(layers.maailmaoliot, "olkikatto").at(0);
            EXPECT_EQ(count("bambutuki"), design.supports);
            EXPECT_TRUE(isNear(roof->position(), Vec2{300, 300} + Vec2{0, -15}.rotated(level.okulma), 20));
            EXPECT_NEAR(roof->rotation(), level.okulma, 3);
        }
    }
}

TEST_F(Props, APaperLanternHangsUntilTheTrunkTakesIt) {
    const Object lantern = teeKiinaLyhty(640, 300, 0, 1, teeAnkkuri());
    run(1000);
    EXPECT_TRUE(isNear(lantern->position(), {640, 300}, 0.5));
    heroes({520, 300});
    run(1500);
    EXPECT_EQ(heldObject(1), lantern);
    // Falling from 300 to beyond 450 shows that the lantern has left its hanger, not merely been
    // touched.
    EXPECT_GT(lantern->y(), 450);
}

TEST_F(Props, PavilionTiersAreSpacedByKindAndTurn) {
    struct Stack {
        int kind;
        double rotation;
        Vec2 roof;
    };
    // Kind 12 has one tier and kind 13 two, hence kind - 11 below. The roof of kind 12 sits 130
    // away upright but 190 when turned, so its offset cannot be had by rotating the upright one.
    for (const Stack stack :
         {Stack{12, 0, {0, -130}}, {12, -90, {-190, 0}}, {13, 0, {0, -342}}, {13, -90, {-342, 0}}}) {
        begin({.z = 0.5});
        const Object bottom = teePaviljonki(stack.kind, 640, 400, stack.rotation, 1, 1);
        EXPECT_EQ(bottom->nro, stack.kind);
        EXPECT_EQ(count("paviljonkikerrokset"), stack.kind - 11);
        EXPECT_TRUE(isNear(objectsOf(layers.runkoGroup, "paviljonki").at(0)->position(), kCentre + stack.roof));
    }
}

TEST_F(Props, UnknownKindsAndTurnsBuildNothing) {
    // Comparing the node count catches a constructor that rejects its arguments only after it has
    // put something on the display.
    const int before = display().nodeCount();
    teeBambu(6, 0, 0, 0, 1, false);
    teeKivi(0, 0, 0, 0, 1, false);
    teePolkky(3, 0, 0, 0, 1);
    teePuska(4, 0, 0, 0, 1, {});
    teeNorsuPatsas(3, 0, 0, 0, 1, 1);
    teeLuukku(3, 0, 0, 0, 1, 1, false, true);
    teePiuha(3, 5, 0, 0, 0, 1, {});
    teeKiikku(1, 3, 0, 0, 0, 0, 0, 1, 1);
    teePaviljonki(4, 0, 0, 0, 1, 1);
    // From here on a known kind is combined with a turn it does not support: 90 for the pavilion
    // stack, 45 for the huts.
    teePaviljonki(12, 0, 0, 90, 1, 1);
    teeOlkiMaja(2, 0, 0, 45, 1);
    teeOlkiMaja(5, 0, 0, 45, 1);
    EXPECT_EQ(display().nodeCount(), before);
}

} // namespace
} // namespace ronkoland
