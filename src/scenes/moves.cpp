/*
 * Gathers the movements, music changes and sets that several scenes share, built on tweens and on
 * pictures kept by name in jsetti. The flight helpers depend on an order: readyAeroplane makes the
 * picture that takeOff and comeInToLand move, and showCabin makes the pictures that comeInToLand
 * removes. Helpers that add an offset read the position at the moment of the call.
 */
#include "scenes/moves.hpp"

#include "core/music.hpp"
#include "core/sound_effects.hpp"
#include "objects/creatures/hero.hpp"

namespace ronkoland {
namespace {

constexpr double kFlightTime = 3000;
constexpr double kFlightStartX = -533.2;
constexpr double kFlightEndX = 3199.2;
constexpr double kFlightLowY = 750;
constexpr double kFlightPitch = 15;

} // namespace

void walkTo(NodeHandle node, double x, double ms, Easing easing) {
    tween(node, {.time = ms, .x = x, .easing = easing});
}

void moveTo(NodeHandle node, Vec2 position, double ms, Easing easing) {
    tween(node, {.time = ms, .position = position, .easing = easing});
}

void moveBy(NodeHandle node, Vec2 offset, double ms) {
    // The position is read before any tween is made, so an empty handle, such as hero 2 in a
    // one-player game, has to be caught here.
    if (node) {
        moveTo(node, node->position() + offset, ms);
    }
}

void moveAndTurn(NodeHandle node, Vec2 offset, double rotation, double ms, Easing easing) {
    if (node) {
        tween(node, {.time = ms, .position = node->position() + offset, .rotation = rotation, .easing = easing});
    }
}

void comeIn(NodeHandle node, Vec2 offset, double ms, Easing easing) {
    if (node) {
        // The node's present place is the end of the move, so set its final position before
        // calling this.
        tweenFrom(node, {.time = ms, .position = node->position() + offset, .easing = easing});
    }
}

void slideLayersIn(std::initializer_list<double> distances, double ms, Easing easing) {
    int layer = 0;
    for (const double distance : distances) {
        // The first distance goes to layer 1. Give at most four: sceneLayer answers a fifth with
        // layer 4 again.
        comeIn(sceneLayer(++layer), {distance, 0}, ms, easing);
    }
}

void playStoryTrack(int track) { musiikki(track, kSceneMusicChannel); }

void keepChapterMusic(double volume) { fadeChannel(kMenuMusicChannel, volume, 1500); }

void fadeOutChapterMusic(double ms) { fadeChannel(kMenuMusicChannel, 0, ms); }

void returnToMenuMusic() {
    musiikki(kMenuTrack, kMenuMusicChannel);
    audio().setVolume(kMenuMusicChannel, 0); // A track starts at full volume.
    fadeChannel(kMenuMusicChannel, 1, 2000);
}

void newTempleFloor(int layer, std::initializer_list<double> middles) {
    for (const double x : middles) {
        newSceneImage(layer, "paasikivi_8.png", {{x, 646}, {0.6, 0.56}, 90});
    }
}

void newFlyingHero(int layer, Vec2 position, double times, double rotation, Color tint) {
    constexpr double kTrunkTurn = 80;
    constexpr Vec2 kToHinge{70, 0};
    constexpr Vec2 kHingeToMiddle{75, 0};
    // Goes from the hero's middle to the hinge, which turns with the hero, and on to the trunk's
    // middle at its fixed 80 degrees. For position (330, 350), times 1.7 and no rotation, that is
    // (70 + 13, 74) * 1.7, or about (141, 126), which puts the trunk near (471, 476).
    const Vec2 trunk = position + (kToHinge.rotated(rotation) + kHingeToMiddle.rotated(kTrunkTurn)) * times;
    jsetti("trunk") = newSceneImage(layer, "karsa.png", {trunk, ownSize(times), kTrunkTurn, tint});
    jsetti("flier") = newSceneObject(layer, heroSprite(settings.flikka), {position, ownSize(times), rotation, tint});
    jsetti("flier")->sprite().play("norsu2");
}

void readyAeroplane(int layer) {
    jsetti("aeroplane") = newSceneImage(layer, "lentokone.png", {{kFlightStartX, kFlightLowY}, 0.5, -kFlightPitch});
}

void takeOff() {
    moveTo(jsetti("aeroplane"), {kFlightEndX, 0}, kFlightTime);
    aani(Sound::Aeroplane);
}

void showCabin(int layer) {
    jsetti("cabin wall") = newRect(sceneLayer(layer), {-100, 0}, {1536, 800}, {100, 100, 200});
    jsetti("passenger 2") = newSceneHero(layer, {{835, 455}, 0.6, -20}, 2);
    jsetti("passenger") = newSceneHero(layer, {{305, 455}, 0.6, -20});
    // Made last, to lie in front of the wall and the passengers.
    jsetti("cabin") = newSceneImage(layer, "lentokone2.png", {});
    sceneLayer(layer)->setPosition({10, 5});
    moveTo(sceneLayer(layer), {39.99, -25}, 2500);
}

void comeInToLand() {
    removeAll({"cabin", "cabin wall", "passenger", "passenger 2"});
    const NodeHandle aeroplane = jsetti("aeroplane");
    aeroplane->setPosition({kFlightStartX, 0});
    aeroplane->setRotation(kFlightPitch);
    moveTo(aeroplane, {kFlightEndX, kFlightLowY}, kFlightTime);
}

} // namespace ronkoland
