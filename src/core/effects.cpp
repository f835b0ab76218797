/*
 * Creates particle emitters and builds fire, explosions and blood from them. newEffect makes and
 * names an emitter and sees that the shared update tick runs; the caller then attaches emissions,
 * sets the scale and starts it. weldEffect ties an emitter to a host, whose emitterinimi then both
 * finds the emitter and marks the host as taken. clearEffects drops emitters and types together,
 * so the fire, explosion and blood functions define their types anew at each use.
 */
#include "core/effects.hpp"

#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kUpdateTime = 33;
constexpr double kBloodEmitterLife = 4000;

// Gives a drop a body of its own, so that physics moves it. As a sensor it overlaps things without
// pushing them, and Never keeps blasts from damaging it.
NodeHandle newBloodDrop(NodeHandle layer, Vec2 position) {
    const Object drop = newObject(layer, Group{}, position);
    drop->myName = "Veripisara";
    drop->palasiksi = BreakMode::Never;
    drop->addBody(BodyType::Dynamic, {.sensor = true}).setFixedRotation(true);
    return drop;
}

// Runs at every bleeding, so the rotation follows the current level's okulma.
void defineBlood() {
    particles().define("veret", {.image = "partikkelit/veri.png",
                                 .size = {15, 15},
                                 .speed = 50,
                                 .speedVariation = 20,
                                 .speedChange = -1.5,
                                 .rotation = level.okulma,
                                 .alpha = {1, 0.2, 0.1, -1, 1000},
                                 .lifetime = 3000,
                                 .makeCarrier = newBloodDrop});
}

} // namespace

// The emission's values run type, rate, duration, delay; kEndlessEmission fills the duration.
void Effect::pour(const std::string& type, double perSecond, double scale, double delay) const {
    emitter.attach({type, perSecond, kEndlessEmission, delay});
    emitter.scale = scale;
    emitter.start();
}

Effect newEffect(std::string_view kind, NodeHandle layer, Vec2 position, double rotation, bool looping) {
    // One tick updates all particles, so a second timer would advance them twice every 33 ms.
    if (!game.ilmastoTimer) {
        game.ilmastoTimer = every(kUpdateTime, [] { particles().update(); });
    }
    // The counter keeps names apart: with eID at 6, the kind "tuli" becomes "tuli7". The kind must
    // stay in front, because hasCaughtFire recognises a burning object by that prefix.
    std::string name = fmt::format("{}{}", kind, ++game.eID);
    // A layer directly on the stage gets its down direction turned by okulma; one nested deeper
    // keeps plain {0, 1}.
    const bool inScene = layer->parent() != stage();
    const EmitterSettings behaviour{.looping = looping, .down = Vec2{0, 1}.rotated(inScene ? 0 : level.okulma)};
    const Object object = particles().newEmitter<GameObject>(name, layer, position, rotation, behaviour);
    // Fetched before `name` is moved into the result. The reference is good only while the emitter
    // exists, so code that runs later should keep the name instead.
    Emitter& emitter = *particles().emitter(name);
    return {std::move(name), object, emitter};
}

// The host must exist, and any emitter name it held is overwritten.
void weldEffect(const Effect& effect, Object host, Vec2 anchor) {
    effect.object->palasiksi = BreakMode::Never;
    effect.object->addBody(BodyType::Dynamic, {.sensor = true});
    weld(host, effect.object, anchor);
    host->emitterinimi = effect.name;
}

void clearEffects() {
    // Timers started earlier may still hold emitter names after this, so startBurning tests the
    // emitter that it looks up for null.
    game.ilmastoTimer.cancel();
    particles().cleanUp();
}

void teeTuliPartikkelit() {
    particles().define("FireParticles", {.image = "partikkelit/flame2.png",
                                         .size = {128, 128},
                                         .speedVariation = 25,
                                         .speedChange = 1,
                                         .rotationVariation = 360,
                                         .rotationChange = 30,
                                         .followsEmitterRotation = true,
                                         .alpha = {0, 0, 1, -1.5, 1000},
                                         .scale = {0.05, 0.5, 0.5, -0.75, 1500},
                                         .weight = -0.05,
                                         .radius = 300,
                                         .lifetime = 2000,
                                         .additive = true,
                                         .colorChange = {-20, -75, -75}});
    particles().define("SmokeParticles", {.image = "partikkelit/smoke2.png",
                                          .size = {128, 128},
                                          .reference = Vec2{64, 16},
                                          .speed = 50,
                                          .speedVariation = 25,
                                          .speedChange = -0.5,
                                          .rotationVariation = 360,
                                          .rotationChange = 20,
                                          .followsEmitterRotation = true,
                                          .alpha = {0, 0, 0.45, -0.5, 1000},
                                          .scale = {0.1, 0.75, 0.4, -0.01, 3000},
                                          .weight = -0.03,
                                          .radius = 300,
                                          .lifetime = 4000,
                                          .removedOffScreen = true});
}

// The flash lives 1000 ms, the fireballs 2000 and the smoke 3000, so the explosion fades in that
// order.
void teeDynaPartikkelit() {
    particles().define("ExplosionSmoke", {.image = "partikkelit/smoke1_light_dark.png",
                                          .size = {64, 64},
                                          .speedVariation = 50,
                                          .directionVariation = 360,
                                          .rotationVariation = 360,
                                          .rotationChange = 30,
                                          .alpha = {0.1, 0, 1.5, -0.5, 500},
                                          .scale = {0.5, 0.5, 1, 0.01, 500},
                                          .shape = EmissionShape::Ring,
                                          .radius = 30,
                                          .lifetime = 3000});
    particles().define("FireballSlow", {.image = "partikkelit/fireball_medium.png",
                                        .size = {64, 64},
                                        .speed = 50,
                                        .speedVariation = 25,
                                        .speedChange = -2,
                                        .directionVariation = 360,
                                        .rotationVariation = 360,
                                        .rotationChange = 20,
                                        .alpha = {5, 0.25, 2, -0.75, 500},
                                        .scale = {0.1, 0.2, 2, -0.01, 1000},
                                        .shape = EmissionShape::Ring,
                                        .radius = 5,
                                        .lifetime = 2000,
                                        .additive = true,
                                        .colorChange = {-25, -50, -75}});
    particles().define("ExplosionFlash", {.image = "partikkelit/flare.png",
                                          .size = {128, 128},
                                          .directionVariation = 360,
                                          .rotationVariation = 360,
                                          .alpha = {1, 0, 1, -1, 0},
                                          .scale = {2, 0, 1, -1, 0},
                                          .lifetime = 1000,
                                          .additive = true});
}

void teePum(Vec2 position, double scale, bool story) {
    teeDynaPartikkelit();
    // The Effect is a temporary, but its `emitter` is a reference to an object that the particle
    // system holds, so `burst` stays valid after this statement.
    Emitter& burst =
        newEffect("dyna", story ? juonenkaanteet.juonigroup1 : layers.ilmastoGroup, position, 0, false).emitter;
    // The last value is a delay: the smoke waits 750 ms, so that it follows the flash and the
    // fireballs.
    burst.attach({"ExplosionSmoke", 3, 500, 750});
    burst.attach({"FireballSlow", 4, 400});
    burst.attach({"ExplosionFlash", 10, 100});
    burst.scale = scale;
    burst.burst();
}

void teeVerta(Object object, double length) {
    // One emitter per object: a burning or bleeding one gets no second, since the first one's name
    // would be lost from emitterinimi.
    if (!object || !object->emitterinimi.empty()) {
        return;
    }
    defineBlood();
    const Effect blood = newEffect("Verta_", layers.maailmaoliot, object->position(), level.okulma, false);
    blood.object->myName = "veriemitteri";
    weldEffect(blood, object, object->position());
    blood.emitter.attach({"veret", 5, 2 * length});
    blood.emitter.start();

    // Keeps the name, not the Effect, whose reference could dangle by then.
    later(kBloodEmitterLife, [object, name = blood.name] {
        if (!isPlayingOrResuming()) {
            return;
        }
        particles().deleteEmitter(name);
        // If the object caught fire while bleeding, it now carries a "tuli" name; clearing that
        // would make hasCaughtFire deny the fire.
        if (object && object->emitterinimi == name) {
            object->emitterinimi.clear();
        }
    });
    showPuff(object->position(), {0.1, 0.1}, {1, 1});
}

void showPuff(Vec2 position, Vec2 fromScale, Vec2 toScale) {
    tween(newImage(layers.runkoGroup, "kuvat/verivimbra.png", position, fromScale),
          {.time = 400, .scale = toScale, .alpha = 0});
}

} // namespace ronkoland
