/*
 * Writes down three story scenes as lists of steps, which the storyboard's player runs later, each
 * followed by its wait. The helpers at the top build the pictures and movements. The steps'
 * lambdas capture nothing, so a picture that a later step needs is kept under a name in jsetti,
 * and speech goes on in the scene's newest bubble. The order of steps therefore matters: a name is
 * given before it is used, and say() comes before takeBreath() and sayOn().
 */
#include "core/effects.hpp"
#include "core/weather.hpp"
#include "scenes/script.hpp"

namespace ronkoland {
namespace {

constexpr SceneScale kUsualBubble{0.6, 0.5};
constexpr Bubble kHeroInSnow{Tail::Side, {600, 290}, kUsualBubble, 3};

void startSnowfall() {
    clearEffects();
    teeLumisade(640, 0, 180, /*story=*/true);
}

// The first scene brings this channel up itself when the telephone call begins; the two later
// scenes call this in their opening step.
void keepEpisodeMusic() { fadeChannel(kMenuMusicChannel, 1, 2000); }

void newSnowdrifts(double leftTilt) {
    newSceneGround(2, 1, 3, {{1300, 850}, {0.9, 0.6}, -6});
    newSceneGround(2, 1, 3, {{300, 850}, {0.9, 0.6}, leftTilt});
}

// The node is created at its resting place, and the tween supplies only where it comes from. To
// change where a hero ends up, change its creation, not this call.
void arriveFrom(NodeHandle hero, Vec2 start, double ms) {
    tweenFrom(hero, {.time = ms, .position = start, .easing = Easing::OutExpo});
}

void flyHeroIn() { arriveFrom(jsetti("hero"), {-500, 800}, 2000); }

// The old picture is removed before its name is given away, because the name is the script's only
// hold on it. The first scene calls this twice: in the jungle on layer 1, then in the north on
// layer 3.
void flySecondHeroIn(int layer, Vec2 place) {
    jsetti("hero 2").remove();
    jsetti("hero 2") = newSceneHero(layer, {place, 0.4}, 2);
    arriveFrom(jsetti("hero 2"), {-500, 200}, 3000);
}

// Only x is given, so the hero keeps its own height and glides in level from the left.
void slideOverSnow(NodeHandle hero) { tweenFrom(hero, {.time = 3000, .x = -300, .easing = Easing::OutExpo}); }

// Returns the node so that a caller can name it in the same expression, as is done with "arm".
NodeHandle dropFrom(NodeHandle node, double y) {
    tweenFrom(node, {.time = 1500, .y = y, .easing = Easing::OutExpo});
    return node;
}

void newHotJungle() {
    newSceneImage(1, "tausta_viidakko.jpg", {{640, 380}, 0.95});
    newSceneImage(1, "puu_1_3.png", {{470, 390}, ownSize(2), -10});
    newSceneImage(1, "puu_1_3.png", {{1100, 380}, ownSize(-2.5), 5});
    newSceneGround(1, 1, 1, {{150, 800}, {0.45, 0.5}, 10});
    newSceneGround(1, 1, 1, {{560, 830}, {-0.45, 0.5}, -5});
}

/// The reindeer's half of the telephone call slides in, with its own weather.
void showCaller() {
    // These three are named because they part ways later: the telephone and the leg are removed
    // before the flight, while the reindeer is taken along to the north.
    jsetti("reindeer") = newSceneImage(2, "poro-kokonainen.png", {{370, 480}, ownSize(2)});
    jsetti("telephone") = newSceneImage(2, "apinapuhelin.png", {{110, 500}, ownSize(1.8), -15});
    jsetti("leg") = newSceneImage(2, "poro-jalka.png", {{70, 615}, ownSize(3.5), 200});
    // Moving whole layers brings in all that stands on them. The reindeer at 370 goes from 370 +
    // 1500 = 1870 to 370 + 730 = 1100, the same x that landInTheNorth() gives it.
    walkTo(sceneLayer(2), 730, 1000);
    walkTo(sceneLayer(3), 730, 1000);
}

void landInTheNorth() {
    // Layer 4 held the sky and the aeroplane of the flight.
    clearSceneLayer(4);
    for (const int layer : {2, 3, 4}) {
        // Layers 2 and 3 still stand where the call left them, at 730. Without this, the places
        // given below would be shifted by as much.
        sceneLayer(layer)->setPosition({});
    }
    newSnowdrifts(3);
    flySecondHeroIn(3, {600, 590});
    // The hero joins layer 3 after the second hero, and before flyHeroIn(), whose starting point
    // is measured in the new layer.
    addToSceneLayer(jsetti("hero"), 3);
    addToSceneLayer(jsetti("reindeer"), 3)->setPosition({1100, 390});
    flyHeroIn();
}

/// The herd waits on a hillside under the northern lights.
void newSantasYard() {
    constexpr Color kDistant = Color::grey(200);
    newSceneImage(1, "tausta_talvi1.jpg", {{640, 340}, 0.95});
    newSceneGround(2, 1, 3, {{1650, 620}, {0.9, 0.6}, -10, Color::grey(150)});
    // The first entry spells out its type and the bare braces after it follow suit. The reindeer
    // run from the farthest to the nearest, growing from 0.45 to 0.9 as they come lower; a minus
    // sign turns one round.
    for (const auto& [place, times] :
         {std::pair{Vec2{1260, 390}, -0.45}, {{1130, 398}, 0.55}, {{980, 432}, 0.7}, {{830, 475}, -0.9}}) {
        newSceneImage(2, "poro-kokonainen.png", {place, ownSize(times), 2, kDistant});
    }
    newSceneGround(2, 1, 3, {{290, 785}, {-0.9, 0.7}, 6, Color::grey(180)});
    slideOverSnow(newSceneHero(2, {{410, 455}, 0.3, -2}, 2));
    newSceneImage(2, "sakki2.png", {{1130, 585}, ownSize(-1.3), 0, Color::grey(210)});
    slideOverSnow(newSceneHero(3, {{190, 542}, 0.4, -12}));
    newSceneGround(3, 1, 3, {{-100, 940}, {-0.9, 0.7}, -6, Color::grey(210)});
}

} // namespace

/// A call from the far north.
void juonikpl1021(Storyboard& scene) {
    // Static, so that the steps' lambdas can use it without a capture, even after this function
    // has returned.
    static constexpr Bubble kHero{Tail::Side, {595, 240}, kUsualBubble};

    scene.step(2000, [] {
        playStoryTrack(1020);
        newSceneImage(2, "tausta_taivas2.jpg", {{710, 330}, 0.95});
        newHotJungle();
        jsetti("hero") = newSceneHero(1, {{130, 510}, 0.6, -20});
        startSnowfall();
        // Layers 2 and 3 wait off to the right until showCaller() walks them in.
        sceneLayer(2)->setX(1500);
        sceneLayer(3)->setX(1500);
        flyHeroIn();
    });
    scene.step(2000, [] { say(kHero, {2, 18}); });
    scene.step(1000, [] {
        hush();
        flySecondHeroIn(1, {110, 235});
        jsetti("hero")->toFront();
        aani(Sound::Telephone);
    });
    scene.step(2000, [] {
        fadeChannel(kSceneMusicChannel, 0, 500);
        fadeChannel(kMenuMusicChannel, 1, 500);
        showCaller();
    });
    scene.step(2500, [] {
        // The negative width turns the bubble's tail to the right, where the reindeer is.
        say({Tail::Side, {600, 225}, {-0.6, 0.5}}, {3, 20});
        aani(Sound::Neigh);
    });
    // The wait of 500 equals kSpeechFadeTime, so the old words are gone when sayOn() brings the
    // next ones into the same bubble.
    scene.step(500, takeBreath);
    scene.step(2500, [] { sayOn({4, 20}); });
    scene.step(500, takeBreath);
    scene.step(2500, [] { sayOn({5, 20}); });
    scene.step(1500, hush);
    scene.step(2000, [] { say(kHero, {6, 35}); });
    scene.step(1000, hush);
    // This marks the step just above, the hush, so the change to the open sky happens in the dark.
    scene.fadeThroughBlack();

    scene.step(2000, [] {
        removeAll({"telephone", "leg"});
        newSceneImage(4, "tausta_taivas.jpg", kOpenSky);
        readyAeroplane(4);
    });
    scene.step(2500, takeOff);
    scene.step(2500, [] { showCabin(4); });
    scene.step(2500, comeInToLand);
    scene.fadeThroughBlack();

    scene.step(2000, landInTheNorth);
    scene.step(2000, [] { say(kHero, {7, 20}); });
    scene.step(500, hush);
    scene.step(3000, [] {
        say({Tail::Side, {500, 245}, {-0.7, 0.6}}, {8, 20}, {9, 20});
        aani(Sound::Neigh);
    });
    scene.step(500, takeBreath);
    scene.step(3000, [] { sayOn({10, 20}, {11, 20}); });
    scene.step(500, hush);
    scene.step(2000, [] { say(kHero, {2, 28, "kappale6"}); });
    scene.step(1000, hush);
    // No skipToHere() was called, so a skip lands here, on step 26.
    scene.endWithLevel();
}

/// One reindeer is not enough for the sack.
void juonikpl1022(Storyboard& scene) {
    scene.step(3000, [] {
        keepEpisodeMusic();
        newSceneImage(1, "tausta_taivas2.jpg", {{640, 330}, 0.95});
        newSnowdrifts(6);
        // A local handle is enough, since the reindeer is tweened within this same step.
        const NodeHandle reindeer = newSceneImage(2, "poro-kokonainen.png", {{1110, 400}, ownSize(1.85), 5});
        slideOverSnow(newSceneHero(2, {{460, 585}, 0.3, -2}, 2));
        newSceneImage(3, "sakki2.png", {{730, 560}, ownSize(-1.5)});
        slideOverSnow(newSceneHero(3, {{170, 530}, 0.4, -2}));
        startSnowfall();
        tweenFrom(reindeer, {.time = 2000, .y = 1000, .rotation = -35, .easing = Easing::OutExpo});
    });
    scene.step(3000, [] { say(kHeroInSnow, {12, 18}); });
    scene.step(500, hush);
    scene.step(3000, [] {
        say({Tail::Side, {570, 260}, {-0.6, 0.5}, 3}, {13, 18}, {14, 18});
        aani(Sound::Neigh);
    });
    scene.step(500, hush);
    scene.step(2000, [] { say({Tail::Side, {520, 330}, 0.4, 3}, {6, 25}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

/// Santa's first presents go to his helpers.
void juonikpl1023(Storyboard& scene) {
    scene.step(3000, [] {
        keepEpisodeMusic();
        newSantasYard();
        startSnowfall();
    });
    scene.step(3000, [] { say(kHeroInSnow, {15, 22}); });
    scene.step(2000, [] {
        hush();
        tweenFrom(newSceneImage(3, "pukki1.png", {{1170, 430}, ownSize(3)}),
                  {.time = 400, .position = Vec2{1700, 200}, .scale = Vec2{2, 2}, .rotation = 60});
    });
    scene.step(2000, [] {
        // Named because the next step draws the arm back up to -400, where it came from.
        jsetti("arm") = dropFrom(newSceneImage(3, "pukki2.png", {{830, 190}, ownSize(2), 10}), -400);
        say({Tail::Below, {470, 290}, {-0.6, -0.5}, 3}, {byPlayers(16, 17), 22});
        dropFrom(newSceneImage(2, "lahja1.png", {{800, 545}, ownSize(2)}), -300);
        if (game.tuplapeli) {
            dropFrom(newSceneImage(2, "lahja2.png", {{620, 530}, ownSize(2)}), -350);
        }
    });
    scene.step(3000, [] {
        tween(jsetti("arm"), {.time = 1000, .y = -400, .easing = Easing::InExpo});
        hush();
    });
    scene.step(2000, [] {
        constexpr std::string_view kThanks = "kappale2";
        // With two players a second bubble goes up at {720, 290}, so this one has another place
        // for that case. The hush that follows fades both.
        say({Tail::Side, byPlayers(kHeroInSnow.position, {750, 500}), kUsualBubble, 3}, {12, 30, kThanks});
        if (game.tuplapeli) {
            say({Tail::Side, {720, 290}, 0.4, 3}, {12, 20, kThanks});
        }
    });
    scene.step(2000, hush);
    scene.endWithoutLevel();
}

} // namespace ronkoland
