/*
 * Turns the contacts of senses, jaws and mouths into hunting and biting. A sense that touches prey
 * asks lookAt whether it is in view, and the answer comes back later through a callback that
 * lunges or, for a piranha, records the prey in the fish's state. Bites happen as a contact ends,
 * and report the victim to loppuikomaalit before it is shredded. The paussi and syo flags keep one
 * animal from starting again too soon.
 */
#include "core/predators.hpp"

#include <algorithm>

#include "core/loss.hpp"
#include "core/shredding.hpp"
#include "core/state.hpp"
#include "core/trunk.hpp"

namespace ronkoland {
namespace {

constexpr double kSightWidth = 10;
constexpr double kReactionTime = 100;
constexpr double kLungeRest = 500;
constexpr double kSnakeLungeGain = 4;
constexpr double kCrocodileLungeGain = 5;
constexpr double kSnapTime = 150;
constexpr double kSnapToShred = 50;
constexpr int kChaseStrokes = 15;
constexpr double kChompTime = 500;
constexpr int kBumpTorque = 5000;

// The sight line is a thin triangle, kSightWidth high at the eye and narrowing to the target. With
// the eye at y 300 and the target at 200, its third corner is at y 310.
bool isInView(Vec2 eye, Object target, Nameless nameless) {
    const auto hides = [&](NodeHandle node) {
        const Object object = node.as<GameObject>();
        return object && object != target && object->body().type() == BodyType::Dynamic && !object->katseblokki &&
               (object->myName || nameless == Nameless::Block);
    };
    const Vec2 beside = eye + Vec2{0, eye.y > target->y() ? kSightWidth : -kSightWidth};
    return std::ranges::none_of(physics().overlapping(Polygon{eye, beside, target->position()}), hides);
}

/// What a snake's and a crocodile's sense have in common.
void stalk(Object sense, const Contact& contact, void (*lunge)(Object sense, Vec2 prey)) {
    const Object prey = contact.other;
    if (!contact.began || sense->paussi || sense->aisti != Readiness::Ready || !isPlaying() || !prey->syotava) {
        return;
    }
    // Set before the look, so that more contacts don't start another. It is cleared about 600 ms
    // later, 100 for the look and 500 of rest, whether or not the prey was seen.
    sense->paussi = true;
    lookAt(sense, prey, Nameless::AreSeenThrough, kReactionTime, [=](bool seen) {
        if (seen) {
            lunge(sense, prey->position());
        }
        later(kLungeRest, {sense}, [sense] { sense->paussi = false; });
    });
}

void snakeLunge(Object sense, Vec2 prey) {
    // The push grows with the distance: prey 50 away gives an impulse of 200 at koko 1.
    sense->body().applyImpulse((prey - sense->position()) * (kSnakeLungeGain * sense->koko));
    if (sense->isanta && !sense->isanta->tuhottu) {
        aani(Sound::SnakeLunge);
    }
}

void crocodileLunge(Object sense, Vec2 prey) {
    if (const Object jaws = sense->state<CrocodileSense>().keskus) {
        aani(Sound::CrocodileLunge);
        // The impulse acts on the jaws' body but at the sense's position, so it can turn the
        // animal as well as push it.
        jaws->body().applyImpulse((prey - jaws->position()) * (kCrocodileLungeGain * sense->koko), sense->position());
    }
}

bool huntsThat(Object fish, Object other) {
    return fish->state<Fish>().kalatyyppi == kPiranha &&
           (other->tyyppi == Tyyppi::Elain || other->myName == "lihapala");
}

void chomp(Object victim) {
    aani(Sound::Splat);
    loppuikomaalit(victim);
    // In a match for points a mild hurt only costs points, so a hero still in play here has the
    // game ended for it.
    if (victim->norsu && isPlaying()) {
        play.peliohi = PlayState::Lost;
    }
    if (victim->palasiksi == BreakMode::Shred) {
        silppuriin(victim);
    }
}

} // namespace

// The look and the report are two timers sharing katseok, so ms must be longer than kMoment. Only
// the eye guards the second: if the target goes, report still runs, with false, and stalk relies
// on that to clear paussi.
void lookAt(Object eye, Object target, Nameless nameless, double ms, std::function<void(bool seen)> report) {
    const auto katseok = std::make_shared<bool>(false);
    later(kMoment, {eye, target}, [=] { *katseok = isInView(eye->position(), target, nameless); });
    later(ms, {eye}, [katseok, target, report = std::move(report)] { report(*katseok && target); });
}

void onKaarmeAistiCollision(Object sense, const Contact& contact) { stalk(sense, contact, snakeLunge); }

void onKrokoAistiCollision(Object sense, const Contact& contact) { stalk(sense, contact, crocodileLunge); }

void onPiraijaAistiCollision(Object sense, const Contact& contact) {
    const Object fish = sense->isanta;
    const Object prey = contact.other;
    if (!contact.began || !fish || sense->paussi || !isPlaying() || !huntsThat(fish, prey)) {
        return;
    }
    const Fish& state = fish->state<Fish>();
    if (state.kohdeon || !state.suu || !state.suu->vedessa) {
        return;
    }
    sense->paussi = true;
    lookAt(state.suu, prey, Nameless::Block, kReactionTime, [fish, prey](bool seen) {
        if (seen && fish) {
            Fish& hunter = fish->state<Fish>();
            hunter.kohdeon = true;
            hunter.kohde = prey;
            hunter.kohdekesto = kChaseStrokes;
        }
    });
    // The pause has a timer of its own because the eye here is the mouth, and its loss would
    // cancel the report.
    later(kReactionTime, {sense}, [sense] { sense->paussi = false; });
}

void onKrokoCollision(Object jaws, const Contact& contact) {
    const Object victim = contact.other;
    if (contact.began || jaws->syo != Readiness::Ready || !victim->syotava) {
        return;
    }
    aani(victim->pistosaani);
    loppuikomaalit(victim);
    // Cleared only after loppuikomaalit, which reads maali to decide what the loss means.
    victim->maali = Objective::None;
    if (victim->norsu) {
        later(kMoment, [player = victim->tupla] { releaseGrip(player); });
    }
    jaws->syo = Readiness::Busy;
    jaws->sprite().play("kroko2");
    if (victim->palasiksi == BreakMode::Shred) {
        // ShredPending keeps another bite from queuing a second shredding in the 50 ms before this
        // one.
        victim->palasiksi = BreakMode::ShredPending;
        later(kSnapToShred, [victim] { silppuriin(victim); });
    }
    later(kSnapTime, [jaws] {
        if (jaws) {
            jaws->sprite().play("kroko1");
            // Jaws that the world's boundary has switched off meanwhile stay off.
            if (jaws->syo == Readiness::Busy) {
                jaws->syo = Readiness::Ready;
            }
        }
        aani(Sound::CrocodileBite);
    });
}

void onPiraijaSuuCollision(Object mouth, const Contact& contact) {
    const Object fish = mouth->isanta;
    const Object victim = contact.other;
    if (contact.began || !fish || !isPlaying()) {
        return;
    }
    if (huntsThat(fish, victim)) {
        fish->sprite().play("piraija2");
        // The bite waits a moment and is dropped if the victim has gone by then, though the fish
        // still closes its mouth.
        later(kMoment, {victim}, [victim] { chomp(victim); });
        later(kMoment + kChompTime, {fish}, [fish] { fish->sprite().play("piraija1"); });
    } else {
        // The random torque runs from about -5000 to 5000, so the fish may turn either way, and
        // harder with a higher kalavauhti.
        fish->body().applyTorque((chance().between(1, 2 * kBumpTorque) - kBumpTorque) * fish->state<Fish>().kalavauhti);
    }
}

} // namespace ronkoland
