/*
 * Fills the level or the story scene with snow, bubbles, rain, fog and smoke. teeIlmasto wipes the
 * effects that are there, then picks one of the make functions and aims it by whether the level is
 * turned. Called directly, those functions wipe nothing and add to what is running. They work
 * alike: define a particle type by name, create an effect in a layer, and let it give off that
 * type. Smoke is no Weather, so it has to be asked for through teeSavua.
 */
#include "core/weather.hpp"

#include "core/effects.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kUp = 0;
constexpr double kRight = 90;
constexpr double kDown = 180;

/// The layer that falling weather goes into. A story is always told upright.
NodeHandle skyLayer(bool story) {
    if (!story) {
        return layers.ilmastoGroup;
    }
    // Changes the level itself, not just this effect: `okulma` is still 0 after the call, for
    // whoever reads it next.
    level.okulma = 0;
    return juonenkaanteet.juonigroup3;
}

} // namespace

void teeIlmasto(Weather kind, double x, double y) {
    // Comes before the checks, so Clear, or a weather that the next line holds back, still wipes
    // the old effects.
    particles().cleanUp();
    if (settings.a2 && kind != Weather::Ilmakuplat) {
        return;
    }
    const bool turned = level.isTurned();
    switch (kind) {
    case Weather::Clear: break;
    // Snow moves down from {640, 0}, or in a turned level to the right from {0, 400}. Fog, below,
    // goes across instead: to the right, or up from {640, 800} when turned.
    case Weather::Lumisade: turned ? teeLumisade(0, 400, kRight) : teeLumisade(640, 0, kDown); break;
    case Weather::Ilmakuplat: teeIlmakuplat(x, y); break;
    case Weather::Vesisade: turned ? teeVesiSade(-80, 400) : teeVesiSade(640, -80); break;
    case Weather::Sumu: turned ? teeSumu(640, 800, kUp) : teeSumu(0, 400, kRight); break;
    }
}

void teeIlmakuplat(double x, double y, bool welded) {
    particles().define("Bubbles", {.image = "partikkelit/bubble.png",
                                   .size = {15, 15},
                                   .speed = 150,
                                   .speedVariation = 30,
                                   .speedChange = 0.1,
                                   .directionVariation = 15,
                                   .alpha = {0, 0.2, 1.5, -2, 2000},
                                   .scale = {0.1, 0, 0.2},
                                   .weight = -0.2,
                                   .lifetime = 4000});
    const Effect bubbles = newEffect("ilmakuplat", layers.ilmastoGroup, {x, y}, kUp);
    // Without a host the weld is passed over and the bubbles stay at x, y. With one, the host also
    // gets a name made from the running number: a `game.eID` of 7 gives "kupla7".
    if (const Object host = building.kuplakohde; welded && host) {
        weldEffect(bubbles, host, {x, y});
        host->emitterinimi = fmt::format("kupla{}", game.eID);
    }
    bubbles.emitter.attach({"Bubbles", 5, 2000, 4000});
    bubbles.emitter.start();
}

// Flake size is divided by level.z, unlike that of the other particles here: at 0.5 a flake is 256
// across, at 2 it is 64. The rotation is used as given in a story too, so the caller has to pass
// one that suits an upright scene.
void teeLumisade(double x, double y, double rotation, bool story) {
    particles().define("Snow", {.image = "partikkelit/snow.png",
                                .size = Vec2{128, 128} / level.z,
                                .speed = 75,
                                .speedVariation = 100,
                                .directionVariation = 45,
                                .rotationChange = 30,
                                .alpha = {0, 0, 2, -1, 4000},
                                .scale = {0.25, 1, 0.25},
                                .weight = 0.02,
                                .shape = EmissionShape::Line,
                                .radius = 600,
                                .lifetime = 5000,
                                .additive = true});
    newEffect("lumisade", skyLayer(story), {x, y}, rotation).pour("Snow", 4);
}

// Takes no rotation, unlike its neighbours: it asks the level and falls to the right if that is
// turned, else down.
void teeVesiSade(double x, double y, bool story) {
    particles().define("Rain", {.image = "partikkelit/electric_spark.png",
                                .size = {22, 46},
                                .reference = Vec2{4, 32},
                                .speed = 100,
                                .directionVariation = 80,
                                .followsEmitterRotation = true,
                                .smear = 0.12,
                                .alpha = {1, 0, 0, -0.75, 1000},
                                .scale = {0.3, 0.3},
                                .weight = 0.8,
                                .shape = EmissionShape::Line,
                                .radius = 800,
                                .lifetime = 1800});
    // Fetched in a statement of its own so that skyLayer has reset `level.okulma` before isTurned
    // is asked. As arguments of one call, the two could run in either order. In a story x and y
    // are then ignored.
    const NodeHandle layer = skyLayer(story);
    newEffect("sade", layer, story ? Vec2{640, 0} : Vec2{x, y}, level.isTurned() ? kRight : kDown).pour("Rain", 15);
}

// Fog has no story form and goes into the level's layer. The caller has to allow for a turned
// level, as teeIlmasto does, since the rotation is used as it comes.
void teeSumu(double x, double y, double rotation) {
    particles().define("Fog", {.image = "partikkelit/smoke_whispery_bright.png",
                               .size = {350, 350},
                               .speed = 80,
                               .speedVariation = 50,
                               .directionVariation = 15,
                               .rotationVariation = 360,
                               .rotationChange = 30,
                               .followsEmitterRotation = true,
                               .alpha = {0, 0, 0.2, -0.25, 6000},
                               .scale = {0.75, 0.75},
                               .shape = EmissionShape::Line,
                               .radius = 400,
                               .lifetime = 10000});
    newEffect("sumu", layers.ilmastoGroup, {x, y}, rotation).pour("Fog", 1);
}

void teeSavua(double x, double y, double rotation, double scale, bool welded, bool story) {
    particles().define("SavuParticles", {.image = "partikkelit/smoke.png",
                                         .size = {256, 256},
                                         .speed = 30,
                                         .speedVariation = 20,
                                         .rotationVariation = 360,
                                         .rotationChange = 10,
                                         .alpha = {0, 0.15, 1, -0.6, 2500},
                                         .scale = {0.05, 0.2, 0.1, 0.01, 2500},
                                         .weight = -0.007,
                                         .shape = EmissionShape::Line,
                                         .radius = 25,
                                         .lifetime = 6000,
                                         .colorChange = {-20, -20, -15}});
    // Smoke doesn't go through skyLayer as snow and rain do. In a story it lands in another group,
    // `juonigroup2`, and `level.okulma` is left as it was; otherwise it goes into `taustaGroup`,
    // not `ilmastoGroup`.
    const Effect smoke = newEffect("savu", story ? juonenkaanteet.juonigroup2 : layers.taustaGroup, {x, y}, rotation);
    // With no `savukohde` set, smoke asked to be welded still appears, but stays at x, y.
    if (welded && building.savukohde) {
        weldEffect(smoke, building.savukohde, {x, y});
    }
    smoke.pour("SavuParticles", 2, scale);
}

} // namespace ronkoland
