/*
 * Writes the six scenes of the second chapter as timed steps for the player. Most scenes build a
 * set in their first step, then alternate speech with short pauses; some clear the layers midway
 * for a second set. Here takeBreath is followed by sayOn, which goes on without naming a bubble,
 * while after hush a new say names its own. Pictures made later in a layer lie in front, so the
 * order of the calls matters.
 */
#include <array>

#include "scenes/script.hpp"

namespace ronkoland {
namespace {

constexpr Bubble kCalvesBubble{Tail::Side, {540, 330}, {-0.66, 0.52}};

void newStatue(int layer, double x, double floor, double scale, double grey) {
    constexpr double kToFoot = 375;
    // The position is the picture's middle, so the foot's distance is taken off the floor's y: 610
    // - 375 * 0.6 = 385. A mirrored statue has a negative scale, hence the absolute value.
    newSceneImage(layer, "norsupatsas-2.png", {{x, floor - kToFoot * std::abs(scale)}, scale, 0, Color::grey(grey)});
}

void pileUpMail() {
    newSceneImage(1, "postipaketti2.png", {{930, 575}, 0.5});
    newSceneImage(1, "postipaketti1.png", {{1115, 565}, 0.62, 90});
    newSceneImage(1, "postipaketti1.png", {{890, 478}, 0.42, -90});
    newSceneImage(1, "postipaketti2.png", {{1085, 458}, 0.42, 180});
    newSceneImage(1, "postipaketti1.png", {{780, 612}, 0.3});
}

void zoomLayer(int layer, Vec2 scale, Vec2 offset) {
    // A layer scales about its own origin, not the screen's middle, so the offset has to bring the
    // subject back into view. With scale (1.3, 1.5) and offset (-500, -300), a parcel at (1010,
    // 470) ends at (813, 405).
    tween(sceneLayer(layer), {.time = 1000, .position = offset, .scale = scale});
}

void dropBoulders() {
    struct Boulder {
        std::string_view file;
        Pose pose;
        double time;
    };
    // Those at the bottom of the heap land first.
    constexpr auto kBoulders = std::to_array<Boulder>({
        {"kivi-iso-pyorea.png", {{850, 350}, 0.27}, 1700},
        {"kivi-iso-pyorea.png", {{800, 455}, 0.3}, 1600},
        {"kivi-iso-soikea.png", {{760, 575}, 0.36}, 1400},
        {"kivi-iso-soikea.png", {{1020, 600}, 0.42}, 1500},
        {"kivi-iso-soikea.png", {{965, 440}, -0.33, -60}, 1700},
    });
    for (const auto& [file, pose, time] : kBoulders) {
        // The pose holds the resting place, and the fall starts from y -100 above it. The longest
        // fall takes 1700 ms, so the heap is complete within the step's 2000 ms, before the heroes
        // run in. The array's order decides which boulder lies in front, and the times decide
        // which lands first.
        tweenFrom(newSceneImage(2, file, pose), {.time = time, .y = -100, .easing = Easing::InExpo});
    }
}

} // namespace

/// A pile of mail, and where it is to go.
void juonikpl20(Storyboard& scene) {
    scene.step(2000, [] {
        playStoryTrack(1020);
        newSceneImage(1, "tausta_taivas.jpg", {{640, 330}, 1.1});
        newSceneGround(1, 1, 1, {{620, 815}, {-0.75, 0.6}});
        // With one player the new hero is an empty handle, and the walk does nothing.
        walkTo(newSceneHero(1, {{-200, 555}, 0.3}, 2), 600, 2000);
        walkTo(newSceneHero(1, {{-500, 525}, 0.6, -15}), 100, 2000);
        pileUpMail();
        newSceneImage(2, "puu_1_3.png", {{1280, 290}, {0.9, 1.25}});
        walkTo(sceneLayer(1), 30, 2000);
        walkTo(sceneLayer(2), 50, 2000);
    });
    scene.step(2000, [] { say({Tail::Side, {680, 290}, {0.7, 0.5}}, {1, 30}); });
    scene.step(500, takeBreath);
    scene.step(2000, [] { sayOn({2, 28}); });

    scene.step(5000, [] {
        clearSceneLayers();
        newSceneImage(1, "tausta_taivas.jpg", {{640, 205}, 1.1});
        newSceneGround(1, 1, 1, {{620, 880}, {-0.75, 0.8}});
        newSceneImage(2, "paketti-iso.png", {{190, 590}, 0.6, 170});
        newSceneImage(3, "paketti-iso.png", {{560, 500}, 0.8, 80});
        newSceneImage(3, "paketti-iso.png", {{1380, 470}, 0.8, -80});
        newSceneImage(4, "paketti-iso.png", {{1010, 470}, 1.2, 16});
        // In the parcel's layer and at the parcel's angle of 16 degrees, so that the writing stays
        // on it through the zoom. The zoom takes one second of this step's five, which leaves four
        // to read the address.
        jsetti("address") = inscribe(4, {1007, 481}, 16, 480, {3, 24}, {4, 22});
        zoomLayer(2, {1.1, 1.1}, {-100, -100});
        zoomLayer(3, {1.2, 1.3}, {-300, -200});
        zoomLayer(4, {1.3, 1.5}, {-500, -300});
    });
    scene.endWithLevel();
}

/// The secret cave.
void juonikpl21(Storyboard& scene) {
    scene.step(2000, [] {
        playStoryTrack(1021);
        newSceneImage(1, "tausta_luola1.jpg", {{800, 60}, 1.4});
        jsetti("hero 2") = newSceneHero(2, {{-533.2, 550}, 0.45}, 2);
        jsetti("hero") = newSceneHero(2, {{-533.2, 550}, 0.45});
        // The ground comes after the heroes, to lie in front of their feet.
        newSceneGround(2, 1, 2, {{740, 878}, {1.2, 0.7}, -3});
        newSceneGround(2, 1, 2, {{900, -130}, {1.05, 0.7}, 170});
    });
    scene.step(1000, [] {
        walkTo(jsetti("hero"), 266.6, 1000);
        walkTo(jsetti("hero 2"), 1066.4, 1000);
    });
    scene.step(1000, [] {
        zoomLayer(1, {0.8, 0.8}, {0, 125});
        // From here on the layer is drawn at 0.7, but later walks still use its own units: the
        // hero's x 1599.6 below appears at about 1120.
        zoomLayer(2, {0.7, 0.7}, {0, 125});
    });
    scene.step(2000, [] { say({Tail::Below, {265, 330}, {-0.52, 0.4}}, {5, 18}); });
    scene.step(1000, hush);
    scene.step(1000, [] {
        walkTo(jsetti("hero"), 1599.6, 1000);
        walkTo(jsetti("hero 2"), 2132.8, 1000);
    });
    scene.endWithLevel();
}

/// The calves welcome their mail, and warn of the statues.
void juonikpl22(Storyboard& scene) {
    scene.step(3000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_temppeli.jpg", {{620, 330}, 0.9});
        newStatue(1, 450, 545, 0.33, 40);
        newStatue(1, 790, 545, -0.33, 40);
        // The darker slab carries the back statues, whose floor is at y 545, while those in front
        // stand at 610. Smaller, darker statues and a higher floor make the hall look deep.
        newSceneImage(1, "paasikivi_8.png", {{620, 580}, {0.55, 1}, 90, Color::grey(70)});
        newStatue(2, 70, 610, 0.6, 70);
        newStatue(2, 1210, 610, -0.6, 70);
        // The middles are one slab's length of 840 apart, so the two meet at x 590 and reach from
        // -250 to 1430.
        newTempleFloor(3, {170, 1010});
        walkTo(newSceneImage(3, "postia.png", {{-300, 535}, 0.3}), 530, 3000, Easing::OutExpo);
        walkTo(newSceneHero(3, {{-800, 495}, 0.6}, 2), 0, 3000);
        walkTo(newSceneHero(3, {{-560, 543}, 0.35}), 266, 3000, Easing::OutExpo);
        newSceneCalf(3, {{840, 553}, -0.3, 2});
        newSceneCalf(3, {{1110, 534}, -0.4, 2});
        for (const int layer : {1, 2, 3}) {
            // The layers start 50, 100 and 150 to the right and drift into place while the heroes
            // are walking, the nearest layer moving most.
            comeIn(sceneLayer(layer), {50 * layer, 0}, 3000);
        }
    });
    scene.step(2000, [] { say(kCalvesBubble, {6, 30}); });
    scene.step(500, hush);
    scene.step(2000, [] { say({Tail::Side, {720, 340}, {0.68, 0.55}}, {byPlayers(8, 7), 25}, {9, 25}); });
    scene.step(1000, hush);
    scene.step(2500, [] { say(kCalvesBubble, {31, 23}, {32, 23}); });
    scene.step(500, takeBreath);
    scene.step(2500, [] { sayOn({29, 23}, {30, 23}); });
    scene.step(2500, hush);
    scene.endWithLevel();
}

/// The work is done, but the way out caves in.
void juonikpl23(Storyboard& scene) {
    scene.step(1000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_temppeli.jpg", {{640, 330}, 0.87, 0, Color::grey(200)});
        for (const double x : {0.0, 533.2, 1066.4}) {
            newStatue(1, x, 610, -0.6, 30);
        }
        newTempleFloor(1, {220, 1060});
        // With two players the hero stands farther left, to make room for hero 2 at x 1306.34.
        newSceneHero(2, {{byPlayers(1066.4, 906.44), 543}, -0.35, 2});
        newSceneHero(2, {{1306.34, 505}, -0.5, 20}, 2);
        newSceneCalf(2, {{120, 573}, 0.2, -2});
        newSceneCalf(2, {{340, 534}, 0.4, -2});
    });
    scene.step(2000, [] {
        // The bubble moves with the speaker: at (650, 390) for one player, and at (516.7, 315) for
        // two.
        const Vec2 place = Vec2{650, 390} - byPlayers(Vec2{}, Vec2{133.3, 75});
        say({Tail::Side, place, {-0.66, 0.45}}, {byPlayers(11, 10), 22});
    });
    scene.step(500, hush);
    scene.step(2000, [] { say({Tail::Side, {720, 380}, {0.48, 0.4}}, {12, 25}); });
    scene.step(1000, hush);

    scene.step(2000, [] {
        clearSceneLayers();
        newSceneImage(1, "tausta_luola1.jpg", {{640, 330}, 0.87});
        // Made after the cave, so the jungle at the right edge lies in front of it and shows the
        // way out that the boulders then block.
        newSceneImage(1, "tausta_viidakko.jpg", {{1570, 250}, 0.87, -15});
        newSceneGround(1, 1, 2, {{830, -40}, {0.35, 0.35}, 90});
        newSceneGround(1, 2, 2, {{640, 800}, {0.8, 0.6}, 5});
        dropBoulders();
    });
    scene.step(2000, [] {
        // Layer 3 puts the heroes in front of the boulders in layer 2. Hero 2 is made first and
        // stands higher up, so it seems farther away.
        walkTo(newSceneHero(3, {{-533.2, 385}, 0.4}, 2), 0, 1000);
        walkTo(newSceneHero(3, {{-533.2, 530}, 0.6, -20}), 79.98, 1000);
    });
    scene.step(2000, [] { say({Tail::Side, {640, 270}, {0.66, 0.58}}, {13, 35}); });
    scene.step(500, takeBreath);
    scene.step(2000, [] { sayOn({14, 25}, {15, 28}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

/// The dynamite is ticking, and the little ones are missing.
void juonikpl24(Storyboard& scene) {
    scene.step(2000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_temppeli.jpg", {{540, 280}, 1.2});
        newSceneHero(2, {{130, 552}, 0.3, -9}, 2);
        // The third slab, at the left, is out of sight until the layer moves 500 to the right. It
        // then carries the calf, which goes from x -320 to 180.
        newTempleFloor(2, {-640, 200, 1040});
        newSceneHero(2, {{420, 543}, 0.35});
        newSceneCalf(2, {{830, 553}, -0.3});
        newSceneCalf(2, {{-320, 553}, 0.3, -2});
        newSceneImage(3, "paasikivi_4.png", {{1330, 600}, {0.8, 1}, 90});
        newSceneCalf(3, {{1220, 420}, -0.4});
        // These drifts last as long as the waits up to the next move of the layers: 2000 + 2000 +
        // 500 + 2000 + 500 = 7000. Change one of those waits and this time should change with it,
        // or the two moves will overlap or leave a gap.
        comeIn(sceneLayer(1), {-20, 0}, 7000);
        comeIn(sceneLayer(2), {-50, 0}, 7000);
        comeIn(sceneLayer(3), {-80, 0}, 7000);
    });
    scene.step(2000, [] { say({Tail::Side, {780, 250}, {-0.6, 0.5}, 3}, {16, 22}, {17, 22}); });
    scene.step(500, hush);
    scene.step(2000, [] { say({Tail::Side, {500, 350}, {-0.62, 0.5}, 2}, {18, 21}, {19, 21}); });
    scene.step(500, hush);

    scene.step(1000, [] {
        // The view turns to the left: the layers go 200, 500 and 800 to the right, so the nearest
        // sweeps past fastest.
        walkTo(sceneLayer(1), 200, 1000);
        walkTo(sceneLayer(2), 500, 1000);
        walkTo(sceneLayer(3), 800, 1000);
    });
    scene.step(2000, [] { say({Tail::Side, {60, 350}, {0.64, 0.56}, 2}, {20, 38}); });
    scene.step(500, takeBreath);
    scene.step(2000, [] { sayOn({21, 26}, {22, 26}); });
    scene.step(2000, hush);
    scene.endWithLevel();
}

/// One more parcel, for the cousins in China.
void juonikpl25(Storyboard& scene) {
    // Static, so that the lambdas can use it without a capture after this function has returned.
    // Sharing one bubble for each speaker keeps the later lines in the same place.
    static constexpr Bubble kCalfBubble{Tail::Side, {690, 350}, {0.66, 0.42}};
    static constexpr Bubble kHeroBubble{Tail::Below, {880, 340}, {0.55, 0.45}};

    scene.step(2000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_viidakko.jpg", {{690, 360}, 0.8});
        newSceneImage(2, "tausta_pala_2.png", {{-160, 400}, 1.5});
        newSceneGround(2, 1, 2, {{170, -60}, {0.35, 0.3}, 90});
        newSceneGround(2, 2, 2, {{600, 790}, {0.8, 0.6}, 5});
        newSceneCalf(2, {{90, 525}, 0.15});
        newSceneCalf(2, {{280, 495}, 0.3});
        newSceneImage(2, "postipaketti1.png", {{560, 535}, 0.35, 16});
        newSceneHero(2, {{810, 555}, -0.25, 10});
        newSceneHero(2, {{1170, 590}, -0.35, 10}, 2);
        // Starts the layer enlarged and shifted, and lets it settle to its normal state. The hero
        // at x 810 is first seen at 810 * 1.2 + 200 = 1172.
        tweenFrom(sceneLayer(2), {.time = 2000, .x = 200, .scale = Vec2{1.2, 1.2}});
    });
    scene.step(2000, [] { say(kCalfBubble, {23, 20}); });
    scene.step(500, takeBreath);
    scene.step(2000, [] { sayOn({24, 20}); });
    scene.step(500, hush);
    scene.step(2000, [] { say({Tail::Side, {720, 400}, {0.58, 0.36}}, {25, 20}); });
    scene.step(500, hush);
    scene.step(2000, [] { say(kHeroBubble, {26, 26}); });
    scene.step(500, hush);
    scene.step(2500, [] { say(kCalfBubble, {27, 20}); });
    scene.step(500, hush);
    scene.step(2000, [] { say(kHeroBubble, {28, 26}); });
    scene.step(1000, hush);
    // No level follows this scene, unlike the other five here.
    scene.endWithoutLevel();
}

} // namespace ronkoland
