/*
 * Plays the story of the bitten monkey in four scenes, set in a jungle glade and in the
 * herbalist's temple. The helpers above the scenes build a set or move a character, and they pass
 * nodes on through fixed names in jsetti, so a set must be built before a helper moves someone in
 * it. Which layer a thing stands in matters as much as its position: a scene clears one layer and
 * keeps another, or moves a whole layer aside. The smoke belongs to layer 2 and outlives the
 * brewery, which is why the later views are built around that layer.
 */
#include "core/effects.hpp"
#include "core/weather.hpp"
#include "scenes/script.hpp"

namespace ronkoland {
namespace {

constexpr int kJungleTrack = 1020;
constexpr Pose kTemple{{640, 590}, 1.4};
constexpr Bubble kHeroInJungle{Tail::Below, {650, 290}, {0.6, 0.42}};
constexpr Bubble kHerbalistAtCauldron{Tail::Side, {720, 235}, {0.8, 0.42}};

/// The glade where the monkey is bitten, and where it later says its thanks.
void newGlade(int backLayer, int castLayer) {
    // With separate layers the cast can be cleared while the backdrop stays, as the close-up after
    // the bite does. The ground shares the backdrop's layer and has a name so that it can be
    // removed alone.
    newSceneImage(backLayer, "tausta_viidakko.jpg", {{640, 400}, 1.4, 0, Color::grey(150)});
    jsetti("ground") = newSceneGround(backLayer, 1, 1, {{640, 835}, {-0.75, 0.6}});
    jsetti("hero") = newSceneHero(castLayer, {{440, 554}, 0.4});
    jsetti("hero 2") = newSceneHero(castLayer, {{-400, 565}, 0.5, -20}, 2);
}

void newMonkeyUnderTree(int layer) {
    jsetti("monkey") = newSceneImage(layer, "apinanen.png", {{860, 505}, ownSize(-1.1)});
    newSceneImage(layer, "puu_1_3.png", {{1270, 310}, 1});
}

// Needs the second hero from newGlade, who waits at -400.
void peekInFromLeft() { walkTo(jsetti("hero 2"), 50, 1000); }
// Needs newSecondTempleVisitor first, which puts the second hero at 1900; he covers 600 in the
// time given.
void peekInFromRight(double ms) { walkTo(jsetti("hero 2"), 1300, ms); }

/// The heroes wait out of sight at the right of the temple.
void newTempleVisitor() { jsetti("hero") = newSceneHero(2, {{1580, 550}, -0.35}); }
void newSecondTempleVisitor() { jsetti("hero 2") = newSceneHero(2, {{1900, 530}, -0.45}, 2); }

/// The herbalist on his step, beside the smoking cauldron.
void newBrewery(int floorLayer, double cauldronX, double smokeX) {
    // The floor's layer is the caller's choice: in layer 2 it slides together with the herbalist,
    // in layer 1 it stays with the temple picture.
    jsetti("floor") = newSceneImage(floorLayer, "paasikivi_8.png", {{880, 668}, ownSize(1.9), 90});
    jsetti("step") = newSceneImage(floorLayer, "paasikivi_1.png", {{150, 690}, ownSize(-2.4)});
    jsetti("herbalist") = newSceneImage(2, "apinanen-poppamies.png", {{160, 417}, ownSize(1.6)});
    // Comes before the new smoke, since it would otherwise wipe that out too.
    clearEffects();
    teeSavua(smokeX, 500, 0, 1.7, /*welded=*/false, /*story=*/true);
    // Layer 3 puts the cauldron in front of the smoke, which seems to rise from inside it.
    jsetti("cauldron") = newSceneImage(3, "pata.png", {{cauldronX, 520}, ownSize(1.5)});
}

/// The smoke goes on rising, out of sight with its layer.
void leaveBrewery() {
    // One list serves both brewery scenes: juonikpl52 makes no second hero, and juonikpl53 makes
    // no sack. Whatever newBrewery or a visitor helper adds under a new name has to be added here
    // as well.
    removeAll({"floor", "step", "herbalist", "cauldron", "hero", "hero 2", "sack"});
    sceneLayer(2)->setX(-1000);
}

} // namespace

/// A snake bites the monkey.
void juonikpl50(Storyboard& scene) {
    // Not static, so the steps that use it capture it by value with [=] and hold their own copy
    // when they run. The static bubble below needs no capture.
    constexpr Vec2 kSnakeLair{890, -70};
    static constexpr Bubble kCloseUp{Tail::Side, {920, 300}, {0.7, 0.55}};

    scene.step(2000, [=] {
        playStoryTrack(kJungleTrack);
        newGlade(1, 2);
        jsetti("snake") = newSceneImage(2, "kaarmekoko.png", {kSnakeLair, ownSize(1), -90});
        newMonkeyUnderTree(2);
    });
    scene.step(2500, [] {
        say(kHeroInJungle, {1, 19});
        peekInFromLeft();
    });
    scene.step(1500, [=] {
        hush();
        // The goals are absolute and count from the lair: y goes from -70 to 55 here, strikes down
        // to 205 in the next move, and then returns to -70.
        moveTo(jsetti("snake"), kSnakeLair + Vec2{0, 125}, 3000, Easing::OutExpo);
        aani(Sound::SnakeLunge);
    });
    scene.step(1500, [] { say({Tail::Below, kHeroInJungle.position, {-0.6, 0.42}}, {2, 20}); });
    scene.step(200, [=] {
        aani(Sound::SnakeHiss);
        moveTo(jsetti("snake"), kSnakeLair + Vec2{0, 125 + 150}, 100);
    });
    scene.step(1200, [=] {
        hush();
        moveTo(jsetti("snake"), kSnakeLair, 400);
        moveAndTurn(jsetti("monkey"), {0, 10}, -60, 800, Easing::InExpo);
        aani(Sound::MonkeyCry);
    });

    scene.step(2000, [] {
        clearSceneLayer(2);
        // The ground stands in layer 1 with the backdrop, so clearing layer 2 leaves it behind.
        // Without it the jungle picture serves as the background for a hero at twice the former
        // scale.
        jsetti("ground").remove();
        newSceneHero(2, {{210, 560}, 0.8, -20});
        say(kCloseUp, {3, 42});
    });
    scene.step(1500, hush);
    scene.step(2500, [] { say(kCloseUp, {4, 22}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

/// The herbalist needs ingredients.
void juonikpl51(Storyboard& scene) {
    scene.step(1500, [] {
        playStoryTrack(kJungleTrack);
        newSceneImage(1, "tausta_temppeli.jpg", kTemple);
        newTempleFloor(1, {230, 1070});
        newSceneImage(2, "apinanen-poppamies.png", {{170, 452}, ownSize(1.6)});
        jsetti("patient") = newSceneImage(2, "apinanen-kipee.png", {{1280, 505}, ownSize(1.3)});
        newTempleVisitor();
        newSecondTempleVisitor();
        walkTo(jsetti("hero"), 920, 1500);
        walkTo(jsetti("patient"), 680, 1500);
    });
    scene.step(1500, [] {
        // The hero steps back from 920 to 973 while the patient goes on from 680 to 573, which
        // opens a gap between them.
        walkTo(jsetti("hero"), 920 + 53, 500);
        walkTo(jsetti("patient"), 680 - 107, 500);
        say({Tail::Side, {640, 335}, {-0.6, 0.45}}, {5, 22});
    });
    scene.step(2500, [] {
        hush();
        say({Tail::Below, {500, 208}, {1, 0.38}}, {6, 18});
        peekInFromRight(1000);
    });
    scene.step(1000, hush);
    scene.step(2500, [] { say({Tail::Below, {830, 320}, {-0.68, 0.45}}, {byPlayers(8, 7), 20}); });
    scene.step(1000, hush);
    scene.fadeThroughBlack();

    scene.step(1000, [] {
        // The temple and its floor stand in layer 1 and remain; only the people go, to make room
        // for the close view.
        clearSceneLayer(2);
        comeIn(newSceneHero(3, {{1060, 460}, -0.87, -4}), {0, 50}, 500);
        comeIn(newSceneImage(2, "kristallipallo2.png", {{540, 498}, ownSize(1.25)}), {0, 50}, 500);
    });
    scene.step(2000, [] { say({Tail::Side, {400, 240}, {-0.7, 0.52}}, {9, 20}, {10, 20}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

/// The potion is nearly ready, and the rag dolls turn up.
void juonikpl52(Storyboard& scene) {
    scene.step(1500, [] {
        playStoryTrack(kJungleTrack);
        newSceneImage(1, "tausta_temppeli.jpg", kTemple);
        newBrewery(1, 580, 580);
        newTempleVisitor();
        jsetti("sack") = newSceneImage(2, "sakki2.png", {{1340, 544}, ownSize(-1.1)});
        walkTo(jsetti("hero"), 1080, 1500);
        walkTo(jsetti("sack"), 880, 1500);
    });
    scene.step(2000, [] {
        walkTo(jsetti("hero"), 1080 + 53, 500);
        say({Tail::Side, {790, 330}, {-0.62, 0.45}}, {11, 20});
    });
    scene.step(1000, hush);
    scene.step(2500, [] { say(kHerbalistAtCauldron, {12, 20}); });
    scene.step(500, takeBreath);
    scene.step(2000, [] { sayOn({13, 20}); });
    scene.step(1000, hush);

    scene.step(1500, [] {
        leaveBrewery();
        walkTo(newSceneImage(3, "voodookasi.png", {{-200, 470}, ownSize(1)}), 200, 500);
        newSceneHero(4, {{1060, 560}, -0.8});
    });
    scene.step(2500, [] { say({Tail::Below, {630, 250}, {-0.75, 0.45}}, {14, 20}); });
    scene.skipToHere();
    scene.step(1000, hush);
    scene.endWithLevel();
}

/// The monkey is cured.
void juonikpl53(Storyboard& scene) {
    scene.step(2000, [] {
        playStoryTrack(kJungleTrack);
        newSceneImage(1, "tausta_temppeli.jpg", {{640, 280}, 0.9});
        newBrewery(2, 600, 570);
        newTempleVisitor();
        newSecondTempleVisitor();
        peekInFromRight(2000);
        walkTo(jsetti("hero"), 960, 2000);
        // The first entry is 0, so the temple picture stands still. Layers 2 and 3 share -100,
        // which keeps the cauldron in line with its smoke and floor.
        slideLayersIn({0, -100, -100}, 2000);
    });
    scene.step(1500, [] { say(kHerbalistAtCauldron, {16, 27}); });
    scene.step(500, takeBreath);
    scene.step(2500, [] { sayOn({17, 22}); });
    scene.step(1000, hush);
    scene.fadeThroughBlack();

    scene.step(1000, [] {
        leaveBrewery();
        newSceneImage(3, "kiikku-lauta-3.png", {{380, 654}, ownSize(1.5)});
        newSceneImage(3, "apinanen-kipee.png", {{500, 494}, ownSize(1.9)});
        jsetti("hand") = newSceneImage(3, "voodookasi2.png", {{300, 310}, ownSize(1)});
        jsetti("drop") = newSceneImage(1, "pisara.png", {{492, 300}, ownSize(1), 0, {0, 255, 0}});
        // Hidden until the hand has tipped; the step that starts the fall shows it.
        jsetti("drop")->setAlpha(0);
        comeIn(newSceneHero(3, {{1180, 280}, -0.4, -12}, 2), {300, 0}, 1000);
        comeIn(newSceneHero(3, {{1030, 545}, -0.55}), {400, 0}, 1000);
    });
    scene.step(600, [] { moveAndTurn(jsetti("hand"), {70, -100}, 120, 600); });
    scene.step(2500, [] {
        jsetti("drop")->setAlpha(1);
        // Falls from y 300 to 600 in layer 1, and so passes behind the monkey, who lies in layer 3
        // at {500, 494}.
        moveBy(jsetti("drop"), {0, 300}, 2000);
    });
    scene.fadeThroughBlack();

    scene.step(1000, [] {
        clearSceneLayer(1);
        clearSceneLayer(3);
        // Undoes the shift by leaveBrewery. The glade goes into layer 3, in front, so its backdrop
        // covers anything still rising in layer 2.
        sceneLayer(2)->setX(0);
        newGlade(3, 3);
        newMonkeyUnderTree(3);
        // This is the hero that newGlade has just made, not the temple visitor of the same name,
        // so newGlade must run first.
        comeIn(jsetti("hero"), {-100, 0}, 1000);
        peekInFromLeft();
    });
    scene.step(2000, [] { say({Tail::Below, {690, 255}, {-0.68, 0.42}}, {18, 20}); });
    scene.step(500, takeBreath);
    scene.step(2000, [] { sayOn({19, 20}); });
    scene.step(500, hush);
    scene.step(2500, [] { say({Tail::Side, {770, 295}, {0.56, 0.45}}, {20, 24}); });
    scene.step(1000, [] {
        hush();
        fadeOutChapterMusic(1000);
    });
    scene.endWithoutLevel(returnToMenuMusic);
}

} // namespace ronkoland
