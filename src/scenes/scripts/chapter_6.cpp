/*
 * Shows two scenes on one beach, the loss of the captain's gold and its return. Shared poses keep
 * the captain and the hero in the same places in both. Depth comes from the order in which
 * pictures are added within a layer and, in the second scene, from layers that travel different
 * distances.
 */
#include "scenes/script.hpp"

namespace ronkoland {
namespace {

constexpr int kSeaTrack = 1060;
constexpr Pose kSky{{640, 0}, 1.2};
/// The picture's top edge is the horizon, and hides the land in the sky's picture.
constexpr Pose kBeach{{640, 545}, 1};
constexpr Pose kCaptain{{170, 490}, ownSize(1.5)};
constexpr Pose kHero{{1140, 545}, -0.6, 20};
constexpr Vec2 kSpeechPlace{610, 270};

} // namespace

/// The captain's ship goes down with the gold.
void juonikpl60(Storyboard& scene) {
    scene.step(3000, [] {
        // The hero starts with the y, scale and rotation of kHero, so a walk that changes only x
        // brings him exactly into that pose.
        constexpr Vec2 kWings{1700, kHero.position.y};
        playStoryTrack(kSeaTrack);
        newSceneImage(1, "tausta_taivas.jpg", kSky);
        moveAndTurn(newSceneImage(1, "kaljaasi.png", {{480, 78}, ownSize(-0.75)}), {160, 220}, 70, 5000,
                    Easing::InExpo);
        // Added after the ship, so it is drawn over it and the ship sinks behind the horizon.
        newSceneImage(1, "tausta_rantsu1.jpg", kBeach);
        newSceneImage(1, "apinanen-kapteeni.png", kCaptain);
        jsetti("hero 2") = newSceneHero(1, {kWings, -0.3}, 2);
        jsetti("hero") = newSceneHero(1, {kWings, kHero.scale, kHero.rotation});
        // Starts the view high in the sky: the beach at 545 shows at 920 until the next step
        // brings the layer back to 0.
        sceneLayer(1)->setY(375);
    });
    scene.step(2000, [] { moveTo(sceneLayer(1), {}, 2000); });
    scene.step(2000, [] { say({Tail::Side, {650, 520}, {0.6, -0.45}}, {1, 22}); });
    scene.step(1000, [] {
        hush();
        walkTo(jsetti("hero"), kHero.position.x, 1000);
        walkTo(jsetti("hero 2"), 640, 1000);
    });
    scene.step(2000, [] { say({Tail::Side, kSpeechPlace, {-0.62, 0.5}}, {2, 27}); });
    scene.step(500, hush);
    scene.step(2000, [] { say({Tail::Side, kSpeechPlace, {0.72, 0.45}}, {3, 20}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

/// The captain gets his gold back.
void juonikpl61(Storyboard& scene) {
    scene.step(3000, [] {
        playStoryTrack(kSeaTrack);
        newSceneImage(1, "tausta_taivas.jpg", kSky);
        newSceneImage(1, "tausta_rantsu1.jpg", kBeach);
        newSceneHero(2, {{780, 545}, -0.25}, 2);
        newSceneImage(3, "apinanen-kapteeni.png", kCaptain);
        newSceneHero(3, kHero);
        newSceneImage(3, "sakki2.png", {{520, 570}, ownSize(-1.2)});
        for (const int layer : {1, 2, 3}) {
            // The offsets are 300, 450 and 600 for the same 3000, so nearer layers move faster.
            // Writing 150.0 makes the sum a double; a brace list refuses to narrow an int
            // variable.
            comeIn(sceneLayer(layer), {0, 150.0 + 150 * layer}, 3000);
        }
    });
    scene.step(2000, [] { say({Tail::Side, kSpeechPlace, {-0.72, 0.45}}, {4, 20}); });
    scene.step(2000, hush);
    scene.step(1500, [] { say({Tail::Side, {650, 270}, {0.72, 0.52}}, {5, 24}); });
    scene.step(500, takeBreath);
    scene.step(3500, [] { sayOn({6, 17}, {7, 17}); });
    scene.step(1000, [] {
        hush();
        fadeOutChapterMusic(1000);
    });
    scene.endWithoutLevel(returnToMenuMusic);
}

} // namespace ronkoland
