/*
 * Sets objects alight, burns them down and spreads the fire. sytytys marks the object as lost,
 * starts teeTuli a moment later and, after a second, installs onTuliCollision, through which it
 * ignites others. teeTuli welds flames to the object, and startBurning calls keepBurning once a
 * second until paloaika runs low.
 */
#include "core/fire.hpp"

#include "core/blast.hpp"
#include "core/creatures.hpp"
#include "core/effects.hpp"
#include "core/loss.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kBurnTickTime = 1000;
constexpr double kSpreadDelay = 1000;
// Fuel doubles as the grey tint. From 255 at 20 a tick, the tenth tick leaves 55, and the eleventh
// finds it at or below 60 and ends the fire.
constexpr int kFreshFuel = 255;
constexpr int kFuelPerTick = 20;
constexpr int kBurntOut = 60;
constexpr int kLeastEndless = 90000;
constexpr int kFuseEnd = 230;
constexpr std::string_view kFireName = "tuli";

bool hasCaughtFire(Object object) { return object->emitterinimi.starts_with(kFireName); }

void scorchWeb(Object web) {
    if (web->alpha() > 0.1) {
        web->setAlpha(web->alpha() - 0.1);
    }
    if (web->onHamy && web->hamy) {
        web->hamy->ankkuri.remove();
        web->hamy->tyyppi = Tyyppi::Elain;
    }
}

Vec2 drawPair(int highest) {
    const int first = chance().between(1, highest);
    return {first, chance().between(1, highest)};
}

void burnDown(Object object) {
    const int fuel = *object->paloaika -= kFuelPerTick;
    object->setTint(Color::grey(fuel));
    // Dynamite with fresh fuel goes off on its second tick: 235 is not below 230, 215 is.
    if (object->myName == "dynamiitti" && fuel < kFuseEnd) {
        detonate(object, Debris::Burnable);
    } else if (object->myName == "taustaseitti") {
        scorchWeb(object);
    } else if (object->satkii) {
        object->body().applyImpulse(drawPair(static_cast<int>(100 * object->skaala)));
    } else {
        // Draws of 1 to 5 less 3 shift it by -2 to 2 on each axis.
        object->moveBy(drawPair(5) - Vec2{3, 3});
    }
}

void burnOut(Object object) {
    // Without its rule, the burnt object no longer ignites what it touches.
    object->clearRule();
    if (object->myName == "ninjaapina" && object->apinaaisti) {
        object->apinaaisti->paussi = true;
        object->apinaaisti->clearRule(); // Or the end of a lunge under way would wake it again.
    } else if (object->myName == "kroko") {
        object->krokoaisti.remove();
    }
}

/// One second of burning. False when the fire is over.
bool keepBurning(Object object) {
    if (!object) {
        return false;
    }
    if (object->paloaika <= kBurntOut) {
        burnOut(object);
        return false;
    }
    if (object->paloaika < kLeastEndless) {
        burnDown(object);
    }
    // burnDown may have detonated and removed the object, which ends the fire as well.
    return bool{object};
}

void startBurning(Object object, const std::string& emitterName) {
    // A paloaika set beforehand is kept, so kEndlessFire survives.
    object->paloaika = object->paloaika.value_or(kFreshFuel);
    // Shared, so that the callback can cancel the very timer that runs it.
    const auto tick = std::make_shared<Timer>();
    *tick = repeat(kBurnTickTime, [=] {
        // With the physics paused, jerks would pile up and a blast would touch nothing.
        if (isPlaying() && physics().isRunning() && !keepBurning(object)) {
            tick->cancel();
            if (Emitter* emitter = particles().emitter(emitterName)) {
                emitter->stop();
            }
        }
    });
}

} // namespace

void onTuliCollision(Object flame, const Contact& contact) {
    if (contact.began && contact.other->palava && isPlaying()) {
        sytytys(flame, contact.other);
    }
}

void sytytys(Object source, Object object) {
    // Cleared first, so that another flame's touch before teeTuli runs can't ignite it again.
    object->palava = false;
    later(kMoment, {object}, [object] { teeTuli(object, 0, 1, true); });
    loppuikomaalit(object, Hurt::Lethal);
    // An object that had to be ignited has now met that step and must still be delivered; others
    // lose their objective.
    object->maali = object->maali == Objective::Ignite ? Objective::Deliver : Objective::None;
    if (source && source->kumpi) {
        object->kumpi = source->kumpi;
    }
    later(kSpreadDelay, {object}, [object] {
        if (isPlayingOrResuming()) {
            object->setRule(onTuliCollision);
        }
    });

    if (object->voodoonukke && object->voodookohde) {
        later(kSpreadDelay, [source, pushing = object->voodootimer, target = object->voodookohde] {
            pushing.cancel();
            // The target may have caught fire by itself during the second's wait.
            if (target && !hasCaughtFire(target)) {
                sytytys(source, target);
            }
        });
    } else if (const Object head = livingSnakeHead(object)) {
        killSnake(head);
    }
}

void teeTuli(Object object, double rotation, double scale, bool burn, Vec2 offset) {
    teeTuliPartikkelit();
    const Effect fire = newEffect(kFireName, layers.ilmastoGroup, object->position() + offset, rotation);
    if (burn) {
        weldEffect(fire, object, object->position());
        startBurning(object, fire.name);
    }
    fire.emitter.attach({"FireParticles", 3, kEndlessEmission});
    fire.emitter.attach({"SmokeParticles", 2, kEndlessEmission});
    fire.emitter.scale = scale;
    fire.emitter.start();
}

} // namespace ronkoland
