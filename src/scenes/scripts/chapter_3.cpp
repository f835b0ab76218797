/*
 * Builds two story scenes by giving a Storyboard a row of timed steps, each with an action that
 * places or moves pictures. The actions capture nothing, so a node needed by a later step is
 * stored under a name in jsetti and fetched by that name again; such a step must stay behind the
 * one that sets the name. A picture's place on the screen is its own position plus that of its
 * layer, and the first scene uses this to move the view along a strip wider than the screen.
 */
#include <array>

#include "scenes/script.hpp"

namespace ronkoland {
namespace {

constexpr Pose kTown{{640, 380}, 0.9};

struct MapPiece {
    // Both the picture to load and the name in jsetti under which the piece is found again, so it
    // must differ from row to row.
    std::string_view file;
    Vec2 liesAt;
    double fliesToY;
    double time;
    double turn;
};

constexpr auto kMapPieces = std::to_array<MapPiece>({
    {"kart1.png", {399.9, 575}, 250, 3200, -80},
    {"kart2.png", {466.55, 575}, 750, 2300, 150},
    {"kart3.png", {533.2, 600}, 750, 3500, -120},
    {"kart4.png", {546.53, 575}, 1000, 2100, -140},
    {"kart5.png", {599.85, 550}, 500, 3700, 70},
    {"kart6.png", {559.86, 550}, 250, 2900, -150},
    {"kart7.png", {506.54, 525}, 0, 3500, -60},
    {"kart8.png", {453.22, 525}, 500, 2200, 100},
});

void blowMapPiecesAway() {
    for (const MapPiece& piece : kMapPieces) {
        // InExpo starts slowly and then speeds up, so the pieces stir before they fly. Their times
        // run from 2100 for kart4.png to 3700 for kart5.png, which makes them leave one after
        // another.
        tween(jsetti(piece.file), {.time = piece.time,
                                   .position = Vec2{-533.2, piece.fliesToY},
                                   .rotation = piece.turn,
                                   .easing = Easing::InExpo});
    }
}

} // namespace

/// The flight to China, where a panda makes off with the map.
void juonikpl30(Storyboard& scene) {
    scene.step(2000, [] {
        newSceneImage(1, "tausta_taivas.jpg", kOpenSky);
        readyAeroplane(3);
    });
    scene.step(2500, takeOff);
    scene.step(2500, [] { showCabin(3); });
    scene.step(2500, comeInToLand);
    scene.fadeThroughBlack();

    scene.step(2000, [] {
        playStoryTrack(1030);
        newSceneImage(1, "tausta_kiina1.jpg", kTown);
        newSceneImage(3, "kiinalyhty.png", {{880, 225}, 0.5});
        newSceneImage(3, "kiinatemppeli1.png", {{1230, 430}, 0.5});
        jsetti("ground") = newSceneGround(3, 1, 1, {{640, 885}, {-0.8, 0.7}});
        walkTo(newSceneHero(3, {{-533.2, 550}, 0.8, -10}), 220, 1500);
        jsetti("hero 2") = newSceneHero(3, {{1700, 570}, -0.5}, 2);
        walkTo(jsetti("hero 2"), 1160, 1500);
        jsetti("map") = newSceneImage(3, "kartta1.png", {{450, 790}, 0.65});
    });
    scene.step(2000, [] { say({Tail::Below, {440, 260}, {-0.72, 0.48}, 3}, {1, 30}); });
    scene.step(3000, [] {
        tween(sceneLayer(3), {.time = 1500, .y = -250});
        hush();
    });
    scene.step(1000, [] {
        jsetti("arm") = newSceneImage(3, "karsa.png", {{-400, 800}, 0.8, 180, kBlack});
        walkTo(jsetti("arm"), 70, 1000);
    });
    scene.step(1000, [] {
        walkTo(jsetti("arm"), -700, 500);
        walkTo(jsetti("map"), -533.2, 500);
    });
    scene.step(2000, [] {
        // Both have gone out to the left, but the layer is about to move 1066.4 to the right: a
        // map left at -533.2 would come back into view at 533.2.
        removeAll({"arm", "map"});
        newSceneImage(3, "panda.png", {{-700, 600}, 1.5});
        moveTo(sceneLayer(3), {1066.4, 0}, 1000);
    });
    scene.step(2000, [] {
        jsetti("hero 2").remove();
        // The layer ends at {1866.2, -250}, so the ground ends at {799.8, 750} on the screen and
        // the new picture at {566.2, 550}.
        jsetti("ground")->setPosition({-1066.4, 1000});
        newSceneImage(3, "karttapalasina.png", {{-1300, 800}, 0.5});
        moveTo(sceneLayer(3), {1866.2, -250}, 1000);
    });

    scene.step(2000, [] {
        clearSceneLayer(3);
        // The last move left the layer at {1866.2, -250}. Without this reset the hero placed at
        // 1080 would stand at 2946.2.
        sceneLayer(3)->setPosition({});
        newSceneHero(3, {{1080, 560}, -1, 10});
        say({Tail::Side, {440, 250}, {-0.8, 0.55}}, {2, 35});
    });
    scene.step(500, takeBreath);
    scene.step(2000, [] { sayOn({byPlayers(4, 3), 35}); });

    scene.step(1000, [] {
        clearSceneLayers();
        newSceneImage(1, "tausta_kiina1.jpg", kTown);
        newSceneGround(3, 1, 1, {{1000, 750}, {-0.8, 0.65}});
        newSceneHero(3, {{1160, 478}, -0.3});
        newSceneImage(3, "panda.png", {{820, 435}, 0.6});
        for (const MapPiece& piece : kMapPieces) {
            jsetti(piece.file) = newSceneImage(3, piece.file, {piece.liesAt, 0.3});
        }
    });
    scene.step(6000, blowMapPiecesAway);
    scene.endWithLevel();
}

/// High in the mountains, the map is whole again.
void juonikpl31(Storyboard& scene) {
    static constexpr Bubble kBubble{Tail::Side, {800, 260}, {0.72, 0.55}};

    scene.step(2000, [] {
        playStoryTrack(1031);
        jsetti("mountains") = newSceneImage(1, "tausta_vuoristo.jpg", {{639.84, 500}, 0.9});
        jsetti("hero") = newSceneHero(2, {{210, 1000}, 0.6, -20});
        jsetti("hero 2") = newSceneHero(2, {{1090, 1000}, -0.6, 20}, 2);
    });
    // Takes 2000, and the heroes' rise takes 1000 but starts 1000 later, so the backdrop and the
    // heroes come to rest together.
    scene.step(1000, [] { tween(jsetti("mountains"), {.time = 2000, .y = 125}); });
    scene.step(1000, [] {
        tween(jsetti("hero"), {.time = 1000, .y = 525});
        tween(jsetti("hero 2"), {.time = 1000, .y = 525});
    });
    scene.step(2000, [] { say(kBubble, {byPlayers(6, 5), 25}, {7, 25}); });
    scene.step(1000, hush);
    scene.step(3000, [] { say(kBubble, {8, 25}, {9, 25}); });
    scene.step(1000, hush);
    scene.endWithLevel();
}

} // namespace ronkoland
