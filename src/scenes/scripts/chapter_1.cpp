/*
 * Writes the two scenes of the first chapter as lists of timed steps. Calling a script only fills
 * the storyboard; the player runs the lambdas later, one by one, with the given number as the wait
 * in milliseconds before the next. The lambdas capture nothing, so a picture that a later step
 * needs is kept under a name in jsetti.
 */
#include <utility>

#include "scenes/curtain.hpp"
#include "scenes/player.hpp"
#include "scenes/script.hpp"

namespace ronkoland {
namespace {

constexpr Pose kMeadowSky{{640, 300}, 1.2};

// Changes the alpha instead of removing the pictures, so that the landscape can come back after
// the close-up. The test is for "hero 2", which is empty with one player.
void showLandscape(double alpha) {
    for (const std::string_view name : {"sky", "ground", "far tree", "hero", "hero 2", "sign", "near tree"}) {
        if (const NodeHandle picture = jsetti(name)) {
            picture->setAlpha(alpha);
        }
    }
}

/// The caller's half of the picture, out of sight at the right.
void newTelephoneInset() {
    jsetti("inset") = newSceneImage(4, "tausta_taivas.jpg", {{2300, 260}, ownSize(1.5)});
    // The middle of this line is at 1844.668 + 10.664 / 2 = 1850. The slide of -1050 brings it to
    // x 800, where the caller's half begins.
    jsetti("border") = newRect(sceneLayer(4), {1844.668, -850}, {10.664, 2500}, kBlack);
    jsetti("telephone") = newSceneImage(4, "apinapuhelin.png", {{2022, 470}, ownSize(1.2), 15});
    jsetti("monkey") = newSceneImage(4, "apinanen1.png", {{2190, 470}, ownSize(-1.6)});
}

void slideTelephoneInset(double distance, double telephoneExtra = 0) {
    for (const std::string_view name : {"inset", "border", "monkey"}) {
        // The target counts from the present x, so newTelephoneInset must have run, and one slide
        // must end before the next begins.
        walkTo(jsetti(name), jsetti(name)->x() + distance, 1000);
    }
    walkTo(jsetti("telephone"), jsetti("telephone")->x() + distance + telephoneExtra, 1000);
}

} // namespace

/// The hero learns to fly.
void juonikpl10(Storyboard& scene) {
    scene.step(3000, [] {
        playStoryTrack(1010);
        jsetti("sky") = newSceneImage(1, "tausta_taivas.jpg", kMeadowSky);
        jsetti("ground") = newSceneGround(2, 1, 1, {{440, 820}, {0.9, 0.6}});
        jsetti("far tree") = newSceneImage(2, "puu_1_3.png", {{-330, 392}, 0.75});
        jsetti("hero") = newSceneHero(2, {{-700, 542}, 0.35, -10});
        jsetti("hero 2") = newSceneHero(2, {{-400, 540}, 0.3}, 2);
        jsetti("sign") = newSceneImage(3, "kyltti1.png", {{420, 520}, 0.55});
        jsetti("near tree") = newSceneImage(3, "puu_1_3.png", {{1200, 350}, 1.1});
        tweenFrom(showCaption({6, 20}), {.time = 1000, .alpha = 0});
    });
    scene.step(3000, [] {
        for (const int layer : {1, 2, 3}) {
            // The layers move 200, 400 and 600 in the same time, so near things pass faster than
            // far ones and the view gains depth.
            walkTo(sceneLayer(layer), 200 * layer, 3000, Easing::OutExpo);
        }
        // This is a place within layer 2, which itself moves 400 to the right, so the hero ends at
        // -130 + 400 = 270 on the screen. The walk lasts a second longer than the step's wait and
        // finishes while the landscape is hidden.
        walkTo(jsetti("hero"), -130, 4000, Easing::OutExpo);
        walkTo(jsetti("hero 2"), 190, 4000, Easing::OutExpo);
        fadeOutCaption(1000);
    });
    scene.step(0);

    scene.step(2500, [] {
        showLandscape(0);
        jsetti("close sky") = newSceneImage(1, "tausta_taivas.jpg", kOpenSky);
        jsetti("close hero 2") = newSceneHero(2, {{330, 610}, 0.55, -20}, 2);
        jsetti("close hero") = newSceneHero(2, {{-200, 520}, 0.9, -20});
        say({Tail::Side, {900, 270}, {0.7, 0.55}}, {7, 24}, {8, 24});
        // avaaesirippu left the control hidden if this was set. Clearing it here shows the control
        // once and keeps the request from holding it back in the next scene.
        if (std::exchange(sceneRequests().lykkaaSkippausta, false)) {
            showSkipControl();
        }
    });
    scene.step(1000, hush);
    scene.step(500, [] {
        removeAll({"close sky", "close hero", "close hero 2"});
        showLandscape(1);
    });
    scene.step(2500, [] {
        say({Tail::Below, {420, 300}, {0.62, 0.45}}, {byPlayers(10, 9), 20});
        aani(Sound::Helicopter);
    });
    scene.step(1000, [] { hushIn(300); });

    scene.step(3000, [] {
        newSceneImage(4, "tausta_taivas.jpg", kOpenSky);
        newSceneImage(4, "puu_1_3.png", {{0, 330}, 1.6});
        newSceneImage(4, "norsunselka.png", {{860, 500}, ownSize(2.2)});
        const NodeHandle tail = newSceneImage(4, "norsunhanta.png", {{596, 346}, ownSize(2.2)});
        // About eleven turns anticlockwise, slow at first. The next step clears the layer after
        // 3000 of these 4000 ms, so the spin is cut off while it is still speeding up.
        tween(tail, {.time = 4000, .rotation = -4000, .easing = Easing::InExpo});
        // The sky in layer 4 hides this. When that layer is cleared, the hero is gone from the
        // meadow and the flying one takes over.
        jsetti("hero").remove();
    });
    scene.step(4000, [] {
        clearSceneLayer(4);
        newFlyingHero(4, {330, 350}, 1.7);
        tween(jsetti("flier"), {.time = 2000, .position = Vec2{533.2, -250}, .rotation = 40, .easing = Easing::InExpo});
        // The trunk is a separate picture and needs its own tween, with the same time and easing
        // as the flier's. Its offset from the flier goes from about (141, 126) to (80, 225), so it
        // swings down below the hero on the climb.
        tween(jsetti("trunk"),
              {.time = 2000, .position = Vec2{613.18, -25}, .rotation = 110, .easing = Easing::InExpo});
    });
    scene.endWithLevel(removeCaption);
}

/// The taxi service gets its first call.
void juonikpl11(Storyboard& scene) {
    scene.step(3000, [] {
        // juonisetti has just asked for this channel to fade to silence. The first step runs
        // within that same call, so this later request brings it to 0.6 instead.
        keepChapterMusic();
        newSceneImage(1, "tausta_taivas.jpg", kOpenSky);
        newSceneHero(2, {{200, 520}, 0.9, -20});
        newSceneHero(2, {{1100, 600}, -0.55, 20}, 2);
        say({Tail::Side, {900, 270}, {0.75, 0.6}}, {1, 27}, {2, 27});
    });
    scene.step(1000, hush);

    scene.step(3000, [] {
        clearSceneLayers();
        newSceneImage(1, "tausta_taivas.jpg", kMeadowSky);
        newSceneGround(2, 1, 1, {{640, 820}, {0.75, 0.6}});
        newSceneImage(2, "puu_1_3.png", {{30, 400}, 0.75});
        newSceneHero(2, {{320, 535}, 0.35});
        newSceneHero(2, {{660, 545}, -0.3}, 2);
        newSceneImage(3, "puu_1_3.png", {{1300, 350}, 1.1});
        newSceneImage(3, "kyltti1.png", {{980, 520}, 0.55});
        aani(Sound::Telephone);
    });
    scene.step(1000, [] {
        newTelephoneInset();
        slideTelephoneInset(-1050);
    });
    scene.step(2000, [] {
        say({Tail::Side, {620, 250}, {-0.7, 0.5}}, {3, 25});
        aani(Sound::MonkeyCall);
    });
    scene.step(1000, [] {
        // The telephone goes 1050 + 400 = 1450 in the same second, so it leaves faster than the
        // rest of the inset.
        slideTelephoneInset(1050, 400);
        hushIn(300);
    });
    scene.step(2000, [] { say({Tail::Below, {285, 310}, {-0.54, 0.42}}, {4, 18}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

} // namespace ronkoland
