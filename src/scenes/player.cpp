/*
 * Plays a storyboard from first step to last and then hands the screen back. juonisetti builds the
 * theatre and runs step 1, and after that a timer leads from runStep to nextPlotStep and back. The
 * last step closes the curtain, strikeSet clears the stage behind it, and handOver removes the
 * theatre once the bars are away.
 */
#include "scenes/player.hpp"

#include <utility>

#include "core/effects.hpp"
#include "core/hooks.hpp"
#include "core/motion.hpp"
#include "core/music.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/curtain.hpp"
#include "scenes/pictures.hpp"
#include "scenes/state.hpp"

namespace ronkoland {
namespace {

constexpr double kMenuMusicFadeTime = 2000;
constexpr double kSceneMusicFadeTime = 1000;
constexpr double kBlackFadeTime = 600;
constexpr double kBuildDelay = 1000;

void nextPlotStep();

void handOver() {
    currentScene().theatre.remove();
    audio().stop(kSceneMusicChannel);
    fadeChannel(kSceneMusicChannel, 0, kSceneMusicFadeTime);
    fadeChannel(kMenuMusicChannel, 1, kMenuMusicFadeTime);

    // Taken before the test, so that the request is used up even by a scene that starts no level,
    // and cannot reach the next one.
    const bool levelRefused = std::exchange(sceneRequests().alaAloitaPelia, false);
    if (currentScene().storyboard.startsLevel() && !levelRefused) {
        runWorld();
        later(kBuildDelay, [] { hooks.aloitaLevel2(); });
    }
}

void strikeSet() {
    clearEffects();
    for (int layer = 1; layer <= kSceneLayerCount; ++layer) {
        sceneLayer(layer).remove();
    }
    currentScene().juonikohta = 0;
    currentScene().jsetti.clear();
    maskisetti(CurtainMove::Away, handOver);
}

void runStep() {
    Scene& scene = currentScene();
    // This refers into the scene's own storyboard, so an action must not call juonisetti, which
    // replaces it.
    const Storyboard::Step& step = scene.storyboard.at(scene.juonikohta);
    if (step.action) {
        step.action();
    }
    // Counting starts at 1: of three steps, 1 and 2 set the timer, and 3 closes the curtain right
    // after its action.
    if (scene.juonikohta < scene.storyboard.stepCount()) {
        scene.juonitimer = after(step.odotus, nextPlotStep);
    } else {
        maskisetti(CurtainMove::Close, strikeSet);
    }
}

void runStepBehindBlack() {
    const NodeHandle black = newRect(currentScene().theatre, {-200, -500}, {1700, 1700}, kBlack);
    black->setAlpha(0);
    const auto atBlack = [black] {
        // The fade only begins here, so the step changes the set while the black still covers it.
        fadeAndRemove(black, kBlackFadeTime);
        runStep();
    };
    tween(black, {.time = kBlackFadeTime, .alpha = 1, .onComplete = atBlack});
}

void nextPlotStep() {
    Scene& scene = currentScene();
    // Read before the step number changes, because the mark belongs to the step being left.
    const bool behindBlack = scene.storyboard.at(scene.juonikohta).siirtyma;
    scene.juonikohta = std::exchange(scene.skippaa, false) ? scene.storyboard.juonikohdat() : scene.juonikohta + 1;
    scene.theatre->toFront();
    if (behindBlack) {
        runStepBehindBlack();
    } else {
        runStep();
    }
}

/// Open the curtain.
void avaaesirippu() {
    currentScene().theatre->toFront();
    maskisetti(CurtainMove::Open, [] {
        if (!sceneRequests().lykkaaSkippausta) {
            showSkipControl();
        }
    });
}

} // namespace

void juonisetti(int code) {
    Scene& scene = currentScene();
    scene = {.juonikpl = code, .storyboard = storyboardOf(code), .juonikohta = 1, .juonifontti = settings.pelifontti};
    fadeChannel(kMenuMusicChannel, 0, kMenuMusicFadeTime);
    fadeChannel(kSceneMusicChannel, 1, kSceneMusicFadeTime);
    particles().wake(); // The level before may have left them frozen under its card.

    scene.theatre = newGroup(stage());
    juonenkaanteet = {newGroup(scene.theatre), newGroup(scene.theatre), newGroup(scene.theatre),
                      newGroup(scene.theatre)};
    // Made after the four layers, so that the curtain lies in front of them.
    scene.juonimaskigroup = newGroup(scene.theatre);
    hangCurtain();
    runStep();
    after(1, avaaesirippu);
}

bool isScenePlaying() { return static_cast<bool>(currentScene().theatre); }

} // namespace ronkoland
