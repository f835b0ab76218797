/*
 * Decides what a touch of the goal does. onMaaliCollision lets in an object that is still due
 * there and sends it down the cargo or the hero path, and both paths queue the swirl that ends in
 * its removal. Both also set the object's maali to None at once, so more contacts during the swirl
 * don't count it again. Cargo raises level.kotiutukset, which opens the goal at level.tavoite, and
 * the last hero through sets play.peliohi to Won.
 */
#include "core/goal.hpp"

#include "core/camera.hpp"
#include "core/creatures.hpp"
#include "core/score.hpp"
#include "core/state.hpp"
#include "core/steering.hpp"
#include "core/trunk.hpp"

namespace ronkoland {
namespace {

constexpr double kSwirlTime = 400;

NodeHandle newSwirl(const char* picture, Vec2 position) {
    const NodeHandle swirl = newImage(layers.pimeyslayer, picture, position, {0.5332, 0.5});
    swirl->setAlpha(0);
    return swirl;
}

void turnSwirl(NodeHandle swirl, double alpha, double scale, double rotation, Callback then = {}) {
    tween(swirl, {.time = kSwirlTime,
                  .scale = Vec2{scale, scale},
                  .rotation = rotation,
                  .alpha = alpha,
                  .onComplete = std::move(then)});
}

// The object can vanish while the swirl turns, hence the check. The list of parts belongs to the
// object, so it is walked before the object goes.
void removeSwallowed(Object object) {
    if (!object) {
        return;
    }
    if (object->voodoo) {
        object->voodoo = false;
        stopDoll(object->nukke);
    }
    aani(object->kiinniAani);
    if (object->myName == "norsu") {
        endBodyFinger(object->tupla);
    }
    for (const Object part : object->swallowedWith) {
        part.remove();
    }
    object.remove();
}

// Both swirls turn for kSwirlTime, then the inner one's callback removes the object, shrinks both
// and at last clears maalipaussi, about 800 ms in all. An object already gone clears it at once,
// or the goal would take no more cargo.
void swallow(Object goal, Object object) {
    if (!object) {
        goal->maalipaussi = false;
        return;
    }
    const NodeHandle outer = newSwirl("kuvat/maalivimbra2.png", object->position());
    const NodeHandle inner = newSwirl("kuvat/maalivimbra.png", object->position());
    pivot(goal, object, object->position());
    object->maaliin = true;
    for (const Object part : object->swallowedWith) {
        if (part) {
            part->maaliin = true;
        }
    }

    turnSwirl(outer, 1, 1.4, 60);
    turnSwirl(inner, 1, 0.9, 40, [=] {
        removeSwallowed(object);
        turnSwirl(outer, 0, 0.1, 120);
        turnSwirl(inner, 0, 0.1, 80, [=] {
            outer.remove();
            inner.remove();
            if (goal) {
                goal->maalipaussi = false;
            }
        });
    });
    if (object->kumpi) {
        releaseGrip(*object->kumpi);
    }
}

void swallowSoon(Object goal, Object object) {
    // Only the goal guards the timer: if the object goes first, swallow must still run to free the
    // goal.
    later(kMoment, {goal}, [=] { swallow(goal, object); });
}

void takeDelivery(Object goal, Object cargo) {
    if (cargo->bonus) {
        if (!cargo->kumpi) {
            cargo->bonuksia = 0;
            cargo->kumpi = 1;
        }
        bonuksia(cargo->position(), cargo->bonuksia, cargo->kumpi);
    }
    goal->maalipaussi = true;
    swallowSoon(goal, cargo);
    countDelivery(cargo);
}

void takeHero(Object goal, Object hero) {
    hero->maali = Objective::None;
    aani(Sound::Fanfare);
    swallowSoon(goal, hero);

    // With two heroes, the first through leaves the level running and is remembered in
    // tuplanorsutoinen. In a match it earns its whole bonuksia and the second hero half: 1000,
    // then 500. A lone hero wins straight away.
    const bool firstOfTwo = level.tuplanorsu && !level.tuplanorsutoinen;
    if (level.tuplanorsu && game.tuplamatch) {
        bonuksia(hero->position(), firstOfTwo ? hero->bonuksia : hero->bonuksia / 2, hero->tupla);
    }
    level.tuplanorsutoinen = firstOfTwo;
    if (firstOfTwo) {
        return;
    }
    level.tuplanorsu = false;
    tween(goal, {.time = 300, .scale = Vec2{0.1, 0.1}, .alpha = 0});
    peliZuumi(Zoom::In, hero->position());
    play.peliohi = PlayState::Won;
}

} // namespace

void onMaaliCollision(Object goal, const Contact& contact) {
    const Object other = contact.other;
    if (!isPlaying() || goal->maalipaussi || other->maali != Objective::Deliver) {
        return;
    }
    if (other->myName != "norsu") {
        takeDelivery(goal, other);
    } else if (goal->vaihe == GoalPhase::Open) {
        takeHero(goal, other);
    }
}

void onNorsuPush(Object part, const Contact& contact) {
    if (!contact.began || !game.isForPoints() || !isPlaying() || !part->tupla) {
        return;
    }
    // Only what the trunk would eat rather than hold: anything that it can hold is its grabber's, and stays so.
    const Object cargo = contact.other;
    // Heroes are due at the goal too, so norsu is ruled out separately.
    if (cargo->norsu || cargo->orja || cargo->maali != Objective::Deliver || cargo->tyyppi != Tyyppi::Suupala) {
        return;
    }
    cargo->kumpi = part->tupla;
}

void countDelivery(Object object) {
    object->maali = Objective::None;
    ++level.kotiutukset;
    aani(Sound::Click);
    openGoalIfEarned();
}

void openGoalIfEarned() {
    // With a tavoite of 3, the third delivery opens the goal. Destroyed targets count as well,
    // through countDelivery.
    if (level.maali && level.kotiutukset >= level.tavoite) {
        level.maali->vaihe = GoalPhase::Open;
        level.maali->sprite().play("maali2");
    }
}

} // namespace ronkoland
