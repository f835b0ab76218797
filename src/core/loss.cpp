/*
 * Decides what harm to an object costs, by the object's role and the kind of game. loppuikomaalit
 * picks the role and hands over to hurtHero, loseCargo or countDestroyed, which change the score,
 * the level's counts or play.peliohi. In a match for points, the object's bonus flag says whether
 * it can score or be charged at the moment.
 */
#include "core/loss.hpp"

#include "core/camera.hpp"
#include "core/goal.hpp"
#include "core/score.hpp"
#include "core/state.hpp"
#include "core/zombies.hpp"

namespace ronkoland {
namespace {

constexpr double kPenaltyPause = 2000;
constexpr Rect kPenaltyArea{{0, 0}, {1200, 750}};
constexpr Rect kRewardArea{{50, 0}, {1150, 750}};

// What left the world is scored at the nearest point inside the area: (1300, 400) becomes (1200,
// 400) in kPenaltyArea.
Vec2 spotOf(Object object, Hurt hurt, Rect area) {
    return hurt == Hurt::OutOfWorld ? area.clamp(object->position()) : object->position();
}

void loseLevel(Object cause) {
    play.peliohi = PlayState::Lost;
    if (!game.tuplapeli) {
        peliZuumi(Zoom::In, cause->position());
    }
}

void endMatch() {
    play.peliohi = PlayState::Lost;
    play.toinenkuoli = true;
}

/// One accident is paid for once, however many contacts it is made of.
void suspendBonus(Object object) {
    object->bonus = false;
    // The bonus returns after two seconds if play is still on, and one that was switched back on
    // meanwhile is kept.
    later(kPenaltyPause, {object}, [object] { object->bonus = object->bonus || isPlayingOrResuming(); });
}

// The death flags are set before the isPlaying check, so a hero who dies after the end is still
// noted. In a match for points a hurt costs half the hero's bonuksia, 1000 giving -500.
void hurtHero(Object part, Hurt hurt) {
    play.kumpikuoli1 = play.kumpikuoli1 || part->tupla == 1;
    play.kumpikuoli2 = play.kumpikuoli2 || part->tupla == 2;
    if (!isPlaying()) {
        return;
    }
    if (game.deathmatch) {
        part->bonus = false;
        endMatch();
    } else if (!game.tuplamatch) {
        loseLevel(part);
    } else if (part->bonus) {
        bonuksia(part->position(), -part->bonuksia / 2, part->tupla);
        suspendBonus(part);
        if (hurt != Hurt::Mild) {
            endMatch();
        }
    }
}

void loseCargo(Object cargo, Hurt hurt) {
    --level.maalilista;
    if (level.maalilista >= level.tavoite + level.kotiutukset || !isPlaying() || game.deathmatch) {
        return;
    }
    if (!game.tuplamatch) {
        loseLevel(cargo);
    } else if (cargo->bonus) {
        // Cargo that no player has claimed costs nobody points, but its bonus is suspended all the
        // same.
        if (cargo->kumpi) {
            bonuksia(spotOf(cargo, hurt, kPenaltyArea), -cargo->bonuksia / 2, cargo->kumpi);
        }
        suspendBonus(cargo);
    }
}

void countDestroyed(Object target, Hurt hurt) {
    // This comes first because it clears maali, so a second report of the same target is not
    // counted.
    countDelivery(target);
    if (!target->bonus) {
        return;
    }
    if (game.tuplamatch && target->onZombi) {
        // A target on a zombie goes to the player whose bait is nearer; without a first bait it
        // goes to player 2.
        target->kumpi = level.syotti1 && nearerBait(target) == level.syotti1 ? 1 : 2;
    }
    if (target->kumpi) {
        bonuksia(spotOf(target, hurt, kRewardArea), target->bonuksia, target->kumpi);
    }
}

} // namespace

void loppuikomaalit(Object object, Hurt hurt) {
    if (!object) {
        return;
    }
    // Heroes can have the Deliver objective too, so this test must come before the cargo test.
    if (object->norsu) {
        hurtHero(object, hurt);
    } else if (object->maali == Objective::Deliver) {
        loseCargo(object, hurt);
    } else if (object->maali == Objective::Destroy) {
        countDestroyed(object, hurt);
    } else if (object->maali == Objective::Protect) {
        if (isPlaying()) {
            play.peliohi = PlayState::Lost;
        }
    } else if (object->orja && !object->onZombin) {
        loppuikomaalit(object->isanta, hurt);
    }
}

} // namespace ronkoland
