/*
 * Stages three scenes in front of the same mountain backdrop, which they share through one pose.
 * Each scene first fills the layers, then walks its cast in, and then alternates speech with hush.
 * A sayOn names no bubble of its own: it goes on in the one opened by the say before it, so the
 * two must keep their order. The last scene fades the chapter's music and ends without a level,
 * while the others lead into one.
 */
#include "scenes/script.hpp"

namespace ronkoland {
namespace {

constexpr Pose kMountains{{640, 400}, 0.9};

/// A calf from the left and the hero from the right, close up.
void bringInCalfAndHero() {
    // Both walks take 1000, but the calf covers 643.2 and the hero 952.8, so the hero moves faster
    // and they arrive at the same moment.
    walkTo(newSceneCalf(3, {{-533.2, 590}, 0.6, -15}), 110, 1000);
    walkTo(newSceneHero(3, {{2132.8, 580}, -0.8, 20}), 1180, 1000);
}

// The monkey gets no name in jsetti, so no later step can move it: it stays at x until its layer
// is cleared.
void rushIn(const Pose& monkey, double x) { walkTo(newSceneImage(2, "apinanen2.png", monkey), x, 500); }

} // namespace

/// The parcel reaches the cousins, and so do the ninja monkeys.
void juonikpl40(Storyboard& scene) {
    static constexpr Bubble kCalvesBubble{Tail::Side, {680, 350}, {-0.68, 0.45}};

    scene.step(2000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_vuoristo.jpg", kMountains);
        jsetti("hero 2") = newSceneHero(1, {{-400, 560}, 0.25}, 2);
        for (const double x : {133.3, 533.2, 933.1}) {
            newSceneImage(1, "kongi.png", {{x, 215}, 0.35});
        }
        newTempleFloor(1, {220, 1060});
        newSceneImage(1, "paasikivi_3.png", {{1200, 200}, -0.75, 180});
        jsetti("parcel") = newSceneImage(1, "postipaketti1.png", {{-266.6, 572}, 0.35});
        jsetti("hero") = newSceneHero(2, {{-533.2, 543}, 0.35});
        newSceneCalf(2, {{985, 553}, -0.3, 2});
        newSceneCalf(2, {{1245, 534}, -0.4, 2});
    });
    scene.step(2000, [] {
        // Hero and parcel both cover 799.8 in the same time, which keeps the parcel 266.6 ahead of
        // him all the way, as if he pushed it. A change to one distance or time needs the same
        // change in the other.
        walkTo(jsetti("hero"), 266.6, 2000);
        walkTo(jsetti("parcel"), 533.2, 2000);
        walkTo(jsetti("hero 2"), 399.9, 2000);
        say(kCalvesBubble, {1, 30});
    });
    scene.step(1000, [] { walkTo(jsetti("hero"), 213.28, 1000); });
    scene.step(500, hush);
    scene.step(2000, [] { say(kCalvesBubble, {2, 25}); });
    scene.step(1000, hush);

    scene.step(1000, [] {
        aani(Sound::NinjaCall);
        // Stops at 213.28, the very x to which the hero stepped back, just as he is flung up and
        // away.
        rushIn({{-300, 525}, 0.35}, 213.28);
        rushIn({{-500, 490}, 0.5}, 26.66);
        rushIn({{-500, 250}, 0.5, 40}, -26.66);
        tween(jsetti("hero"), {.time = 300, .position = Vec2{399.9, -200}, .rotation = 60});
    });
    scene.step(1000, [] {
        // The hero is above the picture at y -200 here, so the jump from 399.9 to 639.84 goes
        // unseen. He then drops on a new line and turns on from 60 to 160.
        jsetti("hero")->setX(639.84);
        tween(jsetti("hero"), {.time = 500, .position = Vec2{746.48, 550}, .rotation = 160});
    });
    scene.step(2000, [] { say(kCalvesBubble, {3, 23}); });
    scene.step(3000, [] {
        hush();
        say({Tail::Side, {420, 380}, {-0.62, 0.36}}, {byPlayers(5, 4), 18});
    });
    scene.step(2000, hush);
    scene.endWithLevel();
}

/// The monkeys have found the dynamite.
void juonikpl41(Storyboard& scene) {
    scene.step(1000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_vuoristo.jpg", kMountains);
        newSceneImage(2, "apinanen2.png", {{420, 425}, 0.2, 0, kBlack});
        // Midway between the monkeys at 420 and 670, whose opposite scales turn them towards each
        // other.
        newSceneImage(2, "dynamiitti.jpg", {{545, 442}, 0.5, 0, kBlack});
        newSceneImage(2, "apinanen2.png", {{670, 425}, -0.2, 0, kBlack});
        newSceneImage(2, "apinanen2.png", {{790, 425}, 0.2, 0, kBlack});
        newSceneImage(2, "paasikivi_4.png", {{330, 605}, {1, 2.5}, 90, Color::grey(50)});
        newSceneImage(2, "paasikivi_4.png", {{1210, 400}, {2, 2.5}, 10, Color::grey(50)});
    });
    scene.step(1000, bringInCalfAndHero);
    scene.step(2500, [] { say({Tail::Side, {560, 245}, 0.65}, {6, 33}); });
    scene.step(500, takeBreath);
    scene.step(2000, [] { sayOn({7, 27}, {8, 27}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

/// The calves' thanks and their gift, and the flight home.
void juonikpl42(Storyboard& scene) {
    scene.step(1000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_vuoristo.jpg", kMountains);
        bringInCalfAndHero();
    });
    scene.step(2000, [] { say({Tail::Side, {610, 290}, -0.65}, {9, 27}, {10, 27}); });
    scene.step(1000, hush);
    scene.step(2000, [] { say({Tail::Side, {560, 310}, 0.65}, {11, 27}, {12, 27}); });
    scene.step(1000, hush);
    // Layer 2 lies behind the calf and the hero in layer 3, so the gift rises at their backs.
    scene.step(1000, [] { comeIn(newSceneImage(2, "kpallojakarsa.png", {{533.2, 600}, 0.7}), {0, 200}, 1000); });
    scene.step(2500, [] { say({Tail::Side, {570, 275}, 0.7}, {13, 25}, {14, 25}); });
    scene.step(500, takeBreath);
    scene.step(2500, [] { sayOn({15, 25}, {16, 25}); });
    scene.step(1500, hush);
    scene.step(2000, [] { say({Tail::Side, {630, 280}, -0.6}, {17, 30}); });
    scene.step(1000, hush);
    scene.fadeThroughBlack();

    scene.step(2000, [] {
        clearSceneLayers();
        newSceneImage(1, "tausta_taivas.jpg", kOpenSky);
        readyAeroplane(3);
    });
    scene.step(2500, [] {
        takeOff();
        fadeOutChapterMusic(2000);
    });
    scene.endWithoutLevel(returnToMenuMusic);
}

} // namespace ronkoland
