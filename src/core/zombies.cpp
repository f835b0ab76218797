/*
 * Turns creatures into zombies, moves them towards bait and lets them bite what they touch.
 * makeZombie marks a creature and gives it zombiHyokkaa as its collision rule; a touch that
 * isTasty accepts leads a moment later to bite and then afterBite. Apart from that, liikutaZombeja
 * goes over the creatures and makes some zombies hop towards what nearerBait picks. In a match for
 * points a bite costs points, otherwise it goes to tearApart.
 */
#include "core/zombies.hpp"

#include <utility>

#include "core/creatures.hpp"
#include "core/effects.hpp"
#include "core/score.hpp"
#include "core/shredding.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kBitePause = 3000;
constexpr double kBiteBleedTime = 100;
constexpr double kSnakeBleedTime = 2000;
constexpr int kHopOdds = 4;
constexpr int kGroanOdds = 5;
constexpr double kLeastHop = 10;
constexpr double kSpinKept = 0.3;

bool isTasty(Object object) {
    if (object->onZombi || object->onZombin) {
        return false;
    }
    const bool loose = object->tyyppi == Tyyppi::Esine || object->tyyppi == Tyyppi::Elain;
    const bool breaks = object->palasiksi == BreakMode::CutLoose || object->palasiksi == BreakMode::Shred;
    return object->zombiSyotti || (loose && breaks);
}

/// In a match for points a bite only costs the victim's player its value.
void nibble(Object zombie, Object victim) {
    // Sets the pause and reads the old value in one step. The pause belongs to the zombie, so
    // another zombie can still bite the same victim meanwhile.
    if (std::exchange(zombie->state<Zombie>().bonuspaussi, true)) {
        return;
    }
    later(kBitePause, {zombie}, [zombie] { zombie->state<Zombie>().bonuspaussi = false; });
    teeVerta(victim, kBiteBleedTime);
    // A victim worth 50 costs its player 50; one with no player or no value just bleeds.
    if (victim->tupla != 0 && victim->bonuksia != 0) {
        bonuksia(victim->position(), -victim->bonuksia, victim->tupla);
    }
}

void bite(Object zombie, Object victim) {
    if (!victim) {
        return;
    }
    if (game.isForPoints()) {
        nibble(zombie, victim);
    } else if (tearApart(victim) == Torn::Loose) {
        teeVerta(victim, kBiteBleedTime);
    }
}

/// What else follows from a bite, by what was bitten.
void afterBite(Object zombie, Object victim) {
    if (victim->voodoonukke) {
        stopDoll(victim);
        bite(zombie, victim->voodookohde);
        return;
    }
    if (victim->myName == "kaarmekroppa" && victim->jointti) {
        victim->jointti.remove();
        teeVerta(victim, kBiteBleedTime);
    }
    if (const Object head = livingSnakeHead(victim)) {
        teeVerta(head, kSnakeBleedTime);
        killSnake(head);
    } else if (victim->myName == "sirkkeli") {
        aani(victim->pistosaani);
    }
}

void hop(Object zombie) {
    if (chance().between(1, kGroanOdds) == 1) {
        aani(Sound::Zombie);
    }
    if (const Object bait = nearerBait(zombie)) {
        const Zombie& legs = zombie->state<Zombie>();
        const auto push = [&](double from, double to) {
            // With zombiVauhti 5 and a draw of 2 the strength is 5 * 2 + 10 = 20, drawn anew for
            // each axis. A bait at x 60 pushes a zombie at x 100 by -20. If both are level, the
            // push is positive, not zero.
            const double strength = legs.zombiVauhti * chance().between(1, legs.zvauhti) + kLeastHop;
            return to < from ? -strength : strength;
        };
        zombie->body().applyImpulse({push(zombie->x(), bait->x()), push(zombie->y(), bait->y())});
    }
    zombie->body().setSpin(zombie->body().spin() * kSpinKept);
}

} // namespace

void makeZombie(Object creature, double hopStrength) {
    creature->onZombi = true;
    creature->state<Zombie>() = {hopStrength, static_cast<int>(building.zvauhti.value_or(1))};
    creature->kiinniAani = Sound::Zombie;
    creature->pistosaani = Sound::Zombie;
    creature->setRule(zombiHyokkaa);
    // Parts marked here fail isTasty, so zombies don't bite what belongs to a zombie.
    for (const Object part : creature->swallowedWith) {
        part->onZombin = true;
    }
}

// A lone bait wins at once, and with none the result is empty, so hop skips its push. Distance is
// the sum of both axes, not the straight line: a bait 30 across and 40 up counts 70 and loses to
// one 60 across. A tie goes to `syotti2`.
Object nearerBait(Object zombie) {
    if (!level.syotti1 || !level.syotti2) {
        return level.syotti1 ? level.syotti1 : level.syotti2;
    }
    const auto wayTo = [&](Object bait) {
        return std::abs(bait->x() - zombie->x()) + std::abs(bait->y() - zombie->y());
    };
    return wayTo(level.syotti1) < wayTo(level.syotti2) ? level.syotti1 : level.syotti2;
}

void zombiHyokkaa(Object zombie, const Contact& contact) {
    const Object victim = contact.other;
    if (!contact.began || !isTasty(victim)) {
        return;
    }
    aani(Sound::Zombie);
    later(kMoment, {zombie, victim}, [=] {
        bite(zombie, victim);
        afterBite(zombie, victim);
    });
}

void liikutaZombeja() {
    if (play.paussi) {
        return;
    }
    for (const Object creature : objectsOf(layers.elukatGroup)) {
        // Each zombie draws for itself, so they needn't hop in step.
        if (creature->onZombi && chance().between(1, kHopOdds) == 1) {
            hop(creature);
        }
    }
}

} // namespace ronkoland
