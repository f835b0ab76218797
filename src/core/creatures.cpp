/*
 * Holds the shared steps by which rules kill snakes, stop dolls and let a ninja monkey lunge. The
 * lunge marks its sense busy, holds a struck hero on impulse steering through a counter, and frees
 * both by timers.
 */
#include "core/creatures.hpp"

#include <algorithm>

#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kNinjaPause = 500;
constexpr double kNinjaPushTime = 2500;
constexpr double kNinjaLungeGain = 3;

} // namespace

Object livingSnakeHead(Object part) {
    Object head;
    if (part->myName == "kaarmekroppa") {
        head = part->paa;
    } else if (part->myName == "kaarmepaa") {
        head = part;
    }
    return head && !head->tuhottu ? head : Object();
}

void killSnake(Object head) {
    // From here on livingSnakeHead gives nothing for this snake, so callers that ask it first
    // won't kill it twice.
    head->tuhottu = true;
    aani(Sound::DeathCry);
    head->kaarmeaisti.remove();
    head->clearRule();
}

void stopDoll(Object doll) {
    if (doll) {
        doll->voodoonukke = false;
        doll->voodootimer.cancel();
    }
}

void beginImpulseSteering(Object hero) {
    if (hero) {
        // A count lets holds overlap: a second push 600 ms after the first makes it 2, and
        // velocity steering returns at 3100 ms, not 2500.
        ++hero->ohjaus;
    }
}

void endImpulseSteering(Object hero) {
    if (hero) {
        hero->ohjaus = std::max(hero->ohjaus - 1, 0);
    }
}

void onApinaAistiCollision(Object sense, const Contact& contact) {
    const Object target = contact.other;
    const bool isElephant = target->norsu || target->myName == "pnorsu1" || target->myName == "pnorsu2";
    // The sense of a shredded monkey is left to fall out of the world, and must push nobody on its way.
    if (!contact.began || sense->paussi || !sense->isanta || !isElephant) {
        return;
    }
    sense->paussi = true;
    later(kNinjaPause, {sense}, [sense] { sense->paussi = false; });
    if (target->norsu) {
        const Object hero = target->tupla != 0 ? level.hero(target->tupla) : Object(); // A doll has no player.
        beginImpulseSteering(hero);
        later(kNinjaPushTime, [hero] { endImpulseSteering(hero); });
        if (game.tuplamatch && target->tupla != 0) {
            sense->isanta->kumpi = target->tupla;
        }
    }
    // The impulse grows with distance: 40 units away at koko 1 gives 120.
    sense->body().applyImpulse((target->position() - sense->position()) * (kNinjaLungeGain * sense->koko));
    aani(Sound::Ninja);
}

} // namespace ronkoland
