/*
 * Plays four scenes from a night with zombies, from the news on the radio to the explosion. Light
 * is painted by hand: each figure gets a grey for its distance, and the second hero is also half
 * the size of the first. Layers 1 to 3 hold the view and move together in pans and zooms, while
 * layer 4 lies over them for a black cover or a close-up. The radio scene lowers the volume of a
 * shared sound channel and must restore it when it ends.
 */
#include "core/effects.hpp"
#include "scenes/script.hpp"

namespace ronkoland {
namespace {

/// The nearer a thing is, the more light falls on it.
constexpr Color kFar = Color::grey(100);
constexpr Color kMiddle = Color::grey(150);
constexpr Color kNear = Color::grey(200);

constexpr Pose kNightSky{{640, 260}, -1.3, 0, kFar};
// The hero stands at this x in all four scenes, so he seems not to move when one follows another.
constexpr double kHeroX = 100;

NodeHandle newNearHero(int layer, Vec2 position) { return newSceneHero(layer, {position, 0.6, -15, kNear}); }
NodeHandle newSecondHero(int layer, Vec2 position) { return newSceneHero(layer, {position, 0.3, 0, kMiddle}, 2); }

/// The clearing between two trees, in layers 1 and 3.
void newClearing() {
    // Layer 2 is left free for the cast, who stand between the tree behind and the tree in front.
    newSceneImage(1, "puu_1_3.png", {{640, 395}, {-0.8, 0.7}, 0, kFar});
    newSceneGround(1, 1, 1, {{640, 860}, {-1.43, 0.65}, 0, kFar});
    newSceneImage(3, "puu_1_3.png", {{1160, 280}, 1.3});
}

void panAcrossClearing(Easing easing) {
    for (const int layer : {1, 2, 3}) {
        // The goals are 60, 90 and 120, so nearer layers travel further in the same time and the
        // clearing gains depth. Layer 4 takes no part.
        walkTo(sceneLayer(layer), 30 + 30 * layer, 4000, easing);
    }
}

void seatCompany() {
    constexpr Color kFirelit = Color::grey(180);
    // The second hero takes the seat on the left in a game for two. Otherwise the zebra moves from
    // 690 to 490 and a calf fills the place at 700.
    if (game.tuplapeli) {
        newSecondHero(1, {450, 590});
        newSceneImage(1, "seeprakuva.png", {{690, 515}, 0.35, 0, kFirelit});
    } else {
        newSceneImage(1, "seeprakuva.png", {{490, 500}, -0.45, 0, kFirelit});
        newSceneCalf(1, {{700, 585}, -0.25, 0, kFirelit});
    }
    newSceneImage(1, "apinanen1.png", {{1050, 535}, -0.35, 0, kFirelit});
}

void lightCampfire() {
    clearEffects();
    teeTuliPartikkelit();
    // Belongs to layer 2, as the torch at {850, 636} does, so the flames follow it when the layers
    // pan.
    const Effect fire = newEffect("juoninuotio", sceneLayer(2), {850, 620}, 0);
    // Endless emission means the fire does not burn out by itself; it goes on until the effects
    // are cleared.
    fire.emitter.attach({"FireParticles", 3, kEndlessEmission});
    fire.pour("SmokeParticles", 2, 2);
}

void newMudBath() {
    constexpr Color kMuddy{130, 80, 30};
    // The corner at 478 and the width of 684 give a middle of 820, the same x as the water's.
    newRect(sceneLayer(2), {478, 552}, {684, 200}, {230, 110, 70}); // Clay under the water, which is blue by itself.
    comeIn(newSceneCalf(2, {{975, 525}, -0.15, 40, kMuddy}), {0, 50}, 3000, Easing::OutExpo);
    comeIn(newSceneCalf(2, {{820, 520}, 0.2, -50, kMuddy}), {0, 75}, 3000, Easing::OutExpo);
    // Added after the calves and partly transparent, so they show through it and seem to sit in
    // the mud. The two grounds come last and cover its ends.
    newSceneImage(2, "vesi_1_1.png", {{820, 655}, {0.5, 0.2}, 0, {100, 50, 0}})->setAlpha(0.8);
    newSceneGround(2, 1, 1, {{0, 685}, 0.5, 0, kFar});
    newSceneGround(2, 1, 1, {{1620, 670}, 0.5, 0, kFar});
}

void zoomMudBath(double zoom, Vec2 offset) {
    for (const int layer : {1, 2, 3}) {
        // All three layers get the same zoom and offset, so nothing shifts against anything else.
        // With 2 and {-1000, -500}, the calf at {820, 520} ends at {640, 540}.
        tween(sceneLayer(layer),
              {.time = 1000, .position = offset, .scale = Vec2{zoom, zoom}, .easing = Easing::OutExpo});
    }
}

/// The action, with a zombie's groan in the distance.
Callback groaning(Callback action) {
    // Runs nothing yet: it returns a new action that owns the old one and makes the sound when its
    // step comes. The action goes first, so a hush or a line is under way when the groan starts.
    return [action = std::move(action)] {
        action();
        aani(Sound::Zombie);
    };
}

} // namespace

/// Bad news on the radio.
void juonikpl1010(Storyboard& scene) {
    constexpr Vec2 kSpeechPlace{780, 265};
    static constexpr Bubble kHero{Tail::Side, kSpeechPlace, {0.7, 0.65}};

    scene.step(1500, [] {
        aani(Sound::News);
        newSceneImage(1, "tausta_arskalasku.jpg", {{640, 270}, 1.3, 0, kFar});
        newClearing();
        walkTo(newNearHero(2, {-500, 540}), kHeroX, 2000);
        walkTo(newSecondHero(2, {-300, 570}), 570, 2000);
        newSceneImage(2, "radio.png", {{880, 500}, 0.5, 0, kMiddle});
        panAcrossClearing(Easing::OutExpo);
    });
    scene.step(2000, [] { showCaption({5, 20}); });
    scene.step(1500, [] { showCaption({6, 20}); });
    scene.step(2000, [] { showCaption({7, 20}); });
    scene.step(500, [] {
        removeCaption();
        // Turns the news down to 0.3 rather than off, so that it murmurs on under the talk. The
        // end of the scene has to undo this.
        fadeChannel(kLongEffectChannel, 0.3, 1500);
        // Called here and not in the first step as in the other scenes, so the news is heard
        // without music.
        keepChapterMusic();
    });

    scene.step(2000, [] { say(kHero, {1, 28}); });
    scene.step(2000, hush);
    scene.step(2000, [] { say(kHero, {byPlayers(3, 2), 20}); });
    scene.step(3000, hush);
    scene.step(2500, [=] { say({Tail::Side, kSpeechPlace, {0.6, 0.5}}, {4, 20}); });
    scene.step(1500, hush);
    scene.endWithLevel([] {
        // Stops the news before the volume goes back to 1; the other way round it would swell up
        // again. Without the second call, later sounds on this channel would stay at 0.3.
        audio().stop(kLongEffectChannel);
        fadeChannel(kLongEffectChannel, 1, 1000);
        removeCaption();
    });
}

/// A pep talk at the campfire.
void juonikpl1011(Storyboard& scene) {
    scene.step(1000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_tahdet1.jpg", kNightSky);
        newClearing();
        seatCompany();
        newNearHero(2, {kHeroX, 540});
        newSceneImage(2, "soihtu3.png", {{850, 636}, 0.3, 0, kMiddle});
        lightCampfire();
        for (const int layer : {1, 2, 3}) {
            // Starts the layers at -60, -90 and -120. The pan takes them to the same distances on
            // the other side, so they pass their normal places halfway.
            sceneLayer(layer)->setX(-30 - 30 * layer);
        }
        panAcrossClearing(Easing::Linear);
        // Reaches from -100 to 1400 across and from -100 to 700 down, with a margin around the
        // view. In layer 4 it covers everything and keeps still while the others pan beneath it.
        jsetti("darkness") = newRect(sceneLayer(4), {-100, -100}, {1500, 800}, kBlack);
    });
    scene.step(4000, [] { fadeAndRemove(jsetti("darkness"), 1000); });
    scene.step(2500, [] { say({Tail::Side, {820, 245}, {0.9, 0.6}}, {8, 22}); });
    scene.step(500, takeBreath);
    scene.step(2500, [] { sayOn({9, 22}); });
    scene.step(500, takeBreath);
    scene.step(2500, [] { sayOn({10, 22}); });
    scene.step(1500, hush);
    // No action, only a pause at the fire before the scene ends.
    scene.step(2000);
    scene.endWithLevel();
}

/// The calves have picked a bad moment for a mud bath.
void juonikpl1012(Storyboard& scene) {
    static constexpr Bubble kHero{Tail::Side, {790, 250}, {0.85, 0.6}};
    static constexpr Bubble kCalves{Tail::Below, {740, 270}, {-0.5, 0.5}};

    scene.step(3000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_tahdet1.jpg", kNightSky);
        newSecondHero(2, {440, 485});
        newMudBath();
        newNearHero(3, {kHeroX, 410});
        slideLayersIn({-100, -300, -500}, 3000, Easing::OutExpo);
    });
    scene.step(2500, [] { say(kHero, {11, 25}); });
    scene.step(500, hush);
    scene.step(2500, [] { say(kCalves, {12, 27}); });
    scene.step(500, groaning(hush));
    scene.step(2500, groaning([] { say(kHero, {13, 25}); }));
    scene.step(500, groaning(takeBreath));
    scene.step(2500, [] { sayOn({14, 25}); });
    scene.step(2500, hush);
    scene.step(2000, groaning([] { say(kCalves, {15, 27}); }));
    scene.step(500, hush);

    // Brings the calves to the middle and takes the second hero out: his 440 becomes -120.
    scene.step(1000, [] { zoomMudBath(2, {-1000, -500}); });
    scene.step(2500, groaning([] { say({Tail::Below, {450, 240}, {-0.8, 0.6}}, {16, 20}); }));
    scene.step(500, groaning(takeBreath));
    scene.step(2500, [] { sayOn({17, 20}); });
    scene.step(500, hush);
    scene.step(3000, [] { zoomMudBath(1, {}); });
    scene.endWithLevel();
}

/// The zombies go out with a bang.
void juonikpl1013(Storyboard& scene) {
    scene.step(4000, [] {
        keepChapterMusic();
        newSceneImage(1, "tausta_tahdet1.jpg", kNightSky);
        newSceneGround(2, 1, 1, {{640, 770}, {0.8, 0.4}, 0, kFar});
        newSecondHero(2, {410, 560});
        newSceneCalf(2, {{950, 595}, ownSize(-0.6), 3, kNear});
        newSceneCalf(3, {{1160, 600}, ownSize(-1), 23, kNear});
        newSceneImage(3, "rajaytin.png", {{620, 565}, ownSize(1), -10, kFar});
        jsetti("hero") = newNearHero(3, {kHeroX, 520});
        slideLayersIn({-100, -250, -400}, 4000, Easing::OutExpo);
    });
    scene.step(2500, [] { say({Tail::Side, {520, 270}, {-0.85, 0.6}}, {18, 30}); });
    scene.step(500, hush);
    scene.step(2500, [] { say({Tail::Side, {770, 260}, {0.85, 0.6}}, {19, 30}); });
    scene.step(500, hush);

    scene.step(1300, [] {
        // The close-up covers the wide view instead of replacing it, so clearing layer 4 is enough
        // to return.
        newSceneImage(4, "tausta_tahdet1.jpg", {{640, 60}, -2.6, 0, kFar});
        newSceneImage(4, "rajaytin.png", {{700, 650}, ownSize(3), -20, kFar});
        // The assignment gives back the new node, which is named and sent walking in one go.
        walkTo(jsetti("close hero") = newSceneHero(4, {{30, 430}, ownSize(5), -15, kNear}), 30 + 70, 1000);
    });
    scene.step(300, [] {
        clearSceneLayer(4);
        // Moves the hero 10 forward from kHeroX while the view changes, so the push seen close up
        // shows in the wide view too.
        jsetti("hero")->setX(110);
    });
    scene.step(500, [] {
        clearEffects();
        teePum({700, 560}, 3, /*story=*/true);
        aani(Sound::Explosion);
    });
    scene.step(100, [] { aani(Sound::Splat); });
    scene.step(2000, [] { aani(Sound::Splat); });
    scene.step(2500, [] { say({Tail::Side, {660, 270}, {0.6, 0.5}}, {20, 35}); });
    scene.step(1500, [] {
        hush();
        fadeOutChapterMusic(1500);
    });
    scene.endWithoutLevel(returnToMenuMusic);
}

} // namespace ronkoland
