/*
 * Tells the last three scenes of the story: sunset, a night of rain and the morning after. Long,
 * slow moves of the backdrop and layers go on beneath the talk, so one step's motion may still run
 * while later steps speak. Where game.tuplapeli decides who is present, the choice is made when
 * the step runs. The morning scene also scales the layers themselves, and has to set them back
 * before it ends.
 */
#include "core/effects.hpp"
#include "core/hooks.hpp"
#include "core/weather.hpp"
#include "scenes/script.hpp"

namespace ronkoland {
namespace {

constexpr Color kTwilight = Color::grey(150);
constexpr int kEndOfStoryPage = 5;

/// Cuts to another view of all four layers.
void frameScene(double zoom, Vec2 offset) {
    for (int layer = 1; layer <= kSceneLayerCount; ++layer) {
        // Sets the values at once, without a tween, so the view jumps. A point p in a layer shows
        // at zoom * p + offset: with 2 and {-300, -450}, the hero at {290, 477} appears at {280,
        // 504}.
        sceneLayer(layer)->setScale(zoom);
        sceneLayer(layer)->setPosition(offset);
    }
}

void frameWholeScene() { frameScene(1, {}); }

void flyIntoSunrise() {
    constexpr Vec2 kStart{200, 440};
    // The standing hero goes as the flying one takes his place. newFlyingHero has to come before
    // the moves below, which find its parts as flier and trunk.
    jsetti("hero").remove();
    newFlyingHero(2, kStart, 1.25, -3, kTwilight);
    // Places the trunk at {320, 490}, a little to the right of the flier and below him.
    jsetti("trunk")->setPosition(kStart + Vec2{120, 50});
    moveAndTurn(jsetti("flier"), {800, -600}, 40, 3000, Easing::InExpo);
    moveAndTurn(jsetti("trunk"), {750, -500}, 120, 3000, Easing::InExpo);
    moveAndTurn(jsetti("hero 2"), {100, -300}, 50, 1500, Easing::InExpo);
}

} // namespace

/// A storm gathers at sunset.
void juonikpl70(Storyboard& scene) {
    scene.step(1000, [] {
        // One duration for backdrop, cloud and layers, so that all of them stop together.
        constexpr double kDrift = 8000;
        playStoryTrack(1031);
        moveBy(newSceneImage(1, "tausta_arskalasku.jpg", {{640, 150}, 1.2}), {0, 150}, kDrift);
        const NodeHandle cloud = newSceneImage(1, "myrskypilvi.png", {{560, 70}, 1.8});
        cloud->setAlpha(0.9);
        // Starts from the values given and ends at those the cloud already has: x from 613 to 560,
        // alpha from 0.4 to 0.9. That is why the alpha is set first.
        tweenFrom(cloud, {.time = kDrift, .x = cloud->x() + 53, .alpha = 0.4});
        newSceneGround(1, 1, 1, {{640, 835}, {-0.75, 0.6}, 0, kTwilight});
        newSceneHero(3, {{310, 552}, 0.45, -15, kTwilight});
        newSceneImage(2, "puu_1_3.png", {{800, 410}, 0.62, 0, Color::grey(130)});
        if (game.tuplapeli) {
            newSceneHero(2, {{1060, 530}, -0.4, 0, kTwilight}, 2);
        } else {
            newSceneImage(2, "seeprakuva.png", {{1060, 490}, ownSize(1), 0, Color::grey(180)});
        }
        newSceneImage(3, "puu_1_3.png", {{1370, 320}, -1.1, 0, Color::grey(130)});
        slideLayersIn({-50, -100, -150, -200}, kDrift);
    });
    scene.step(2000, [] { say({Tail::Below, {560, 300}, {0.72, 0.45}, 3}, {1, 20}); });
    scene.step(1500, hush);
    scene.step(2000, [] { say({Tail::Side, {620, 310}, {-0.65, 0.52}, 2}, {2, 35}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

/// A wet night.
void juonikpl71(Storyboard& scene) {
    scene.step(1000, [] {
        playStoryTrack(1070);
        // A negative scale on both axes mirrors the stars twice, which equals half a turn.
        newSceneImage(1, "tausta_tahdet1.jpg", {{570, 230}, {-1.2, -1.2}});
        newSceneImage(1, "myrskypilvi.png", {{640, 80}, 1.8, 0, Color::grey(100)})->setAlpha(0.7);
        newSceneImage(3, "puu_1_3.png", {{1290, 260}, 1.5, 0, Color::grey(30)});
        // Without the second hero layer 2 stays empty, and his patch of ground is left out with
        // him.
        if (game.tuplapeli) {
            newSceneGround(2, 2, 1, {{620, 740}, {-0.22, 0.3}, 0, kBlack});
            newSceneHero(2, {{620, 582}, 0.22, -10, Color::grey(50)}, 2);
        }
        newSceneGround(3, 4, 1, {{250, 860}, -0.7, -35, kBlack});
        newSceneHero(3, {{255, 500}, 0.3, -20, Color::grey(50)});
        clearEffects();
        teeVesiSade(640, 0, /*story=*/true);
        slideLayersIn({-200, -300, -400}, 8000, Easing::OutExpo);
    });
    scene.step(3000, [] { say({Tail::Side, {720, 290}, {0.76, 0.45}, 3}, {3, 20}); });
    scene.step(500, takeBreath);
    scene.step(3000, [] { sayOn({4, 20}); });
    scene.step(1500, hush);
    scene.endWithLevel();
}

/// The morning after the storm, and the end of the story.
void juonikpl72(Storyboard& scene) {
    scene.step(4000, [] {
        playStoryTrack(1020);
        jsetti("sunrise") = newSceneImage(1, "tausta_arskalasku.jpg", {{520, 300}, 1.2});
        newSceneGround(2, 1, 1, {{200, 715}, {0.3, 0.5}, 0, kTwilight});
        jsetti("hero") = newSceneHero(2, {{290, 477}, 0.3, -5, kTwilight});
        newSceneImage(4, "puu_1_3.png", {{10, 290}, 1.2, 0, Color::grey(100)});
        newSceneGround(3, 2, 1, {{1190, 720}, {0.3, 0.4}, -80, kTwilight});
        jsetti("hero 2") = newSceneHero(3, {{1220, 335}, -0.25, 0, kTwilight}, 2);
        comeIn(jsetti("hero 2"), {300, 50}, 4000, Easing::OutExpo);
        comeIn(jsetti("sunrise"), {0, 50}, 4000);
        comeIn(jsetti("hero"), {-500, 50}, 4000, Easing::OutExpo);
    });

    scene.step(2500, [] {
        // The close view keeps only the left part: the second hero at {1220, 335} falls at {2140,
        // 220}, outside the picture.
        frameScene(2, {-300, -450});
        comeIn(jsetti("sunrise"), {0, 70}, 8000);
        aani(Sound::Helicopter);
        say({Tail::Side, {585, 350}, {0.42, 0.24}, 3}, {5, 12});
    });
    scene.step(500, takeBreath);
    scene.step(2500, [] { sayOn({6, 12}); });
    scene.step(500, hush);

    scene.step(4000, [] {
        // Before the flight, because its positions are meant for layers at scale 1 and without an
        // offset.
        frameWholeScene();
        flyIntoSunrise();
        moveBy(jsetti("sunrise"), {0, -50}, 4000);
        fadeOutChapterMusic(3000);
    });
    scene.endWithoutLevel([] {
        // Repeated at the end, so the layers are handed on at scale 1 even if the close view was
        // the last one set.
        frameWholeScene();
        returnToMenuMusic();
        hooks.ohjeet(kEndOfStoryPage, /*series=*/false, /*titleMode=*/true);
    });
}

} // namespace ronkoland
