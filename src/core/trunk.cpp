/*
 * Drives a trunk tip through the states in `kines`: Free, Pending, Holding, Blocked and back to
 * Free. A touch enters through onNorsuCollision, which has the thing eaten or queues a grab with
 * startGrab; a moment later paakarsakii joins tip and target with a pivot. releaseGrip ends the
 * hold, and irrotakarsa frees the tip after a pause. Grips keeps the pending target, the lock and
 * both joints for the level.
 */
#include "core/trunk.hpp"

#include "core/loss.hpp"
#include "core/score.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kBlockedTime = 2000;
constexpr double kReachTowardsTarget = 0.1;

struct Grips {
    Object karsakohde;        ///< The target of the last grab.
    bool karsapaussi = false; ///< A grab is pending. Both heroes share this lock.
    Joint karsajoint1;        ///< Hero 1's grip.
    Joint karsajoint2;        ///< Hero 2's grip.

    Joint& joint(int player) { return player == 1 ? karsajoint1 : karsajoint2; }
};

Object tipOf(int player) { return level.hero(player) ? level.hero(player)->karsapaa : Object(); }

/// Detach the trunk: undoes the grip of a tip that has been marked as blocked.
void irrotakarsa(int player) {
    aani(Sound::Kiss);
    perLevel<Grips>().joint(player).remove();
    if (!isPlayingOrResuming()) {
        return;
    }
    later(kBlockedTime, [player] {
        if (const Object tip = tipOf(player)) {
            tip->kines = Grip::Free;
            if (isPlayingOrResuming()) {
                tip->setRule(onNorsuCollision);
            }
        }
    });
}

void takeHold(int player, Object tip, Object target) {
    // The rule stays off until irrotakarsa puts it back, so a holding tip starts no new grab. The
    // tip first moves a tenth of the way, and the pivot sits at its new place: from x 100 towards
    // 150, at 105.
    tip->clearRule();
    tip->moveBy((target->position() - tip->position()) * kReachTowardsTarget);
    perLevel<Grips>().joint(player) = pivot(target, tip, tip->position());
    tip->kines = Grip::Holding;
    if (const Object credited = target->orja ? target->isanta : target) {
        credited->kumpi = player;
    }
    aani(Sound::Kiss);
    if (target->putoaa) {
        later(target->putoaaAika, [player] { releaseGrip(player); });
    }
}

/// Put the trunk on: makes the grab that is pending.
void paakarsakii(int player) {
    auto& grips = perLevel<Grips>();
    grips.karsapaussi = false;
    const Object tip = tipOf(player);
    const Object target = grips.karsakohde;
    if (!target) {
        if (tip) {
            tip->kines = Grip::Free;
        }
        return;
    }
    if (tip) {
        takeHold(player, tip, target);
    }
    // Done even if the tip has gone by now. The target loses its own joint, and the cleared flag
    // keeps a second grab from repeating this.
    if (target->irrota) {
        target->irrota = false;
        target->jointti.remove();
        target->palasiksi = BreakMode::Never;
    }
}

void startGrab(Object tip, Object target) {
    auto& grips = perLevel<Grips>();
    // A touch by the other hero while a grab is pending is dropped, or it would overwrite
    // `karsakohde`. That tip stays Free and can try again.
    if (grips.karsapaussi) {
        return;
    }
    grips.karsapaussi = true;
    grips.karsakohde = target;
    tip->kines = Grip::Pending;
    later(kMoment, [player = tip->tupla] { paakarsakii(player); });
}

void eat(Object tip, Object food) {
    // While `syo` is set, onNorsuCollision turns contacts away, so the food can't be eaten twice
    // before it is removed.
    tip->syo = Readiness::Busy;
    aani(food->myName == "kultaraha" ? Sound::Coin : Sound::Munch);
    food->kumpi = tip->tupla;
    loppuikomaalit(food);
    if (food->bonus) {
        bonuksia(food->position(), food->bonuksia, tip->tupla);
    }
    later(kMoment, [=] {
        food.remove();
        if (tip) {
            tip->syo.reset();
        }
    });
}

} // namespace

void onNorsuCollision(Object tip, const Contact& contact) {
    if (!contact.began || tip->syo || tip->kines != Grip::Free || !isPlaying()) {
        return;
    }
    const Object other = contact.other;
    switch (other->tyyppi) {
    case Tyyppi::Suupala: eat(tip, other); return;
    case Tyyppi::Pala:
    case Tyyppi::Lihapala: aani(Sound::Click); break;
    case Tyyppi::Esine: later(kMoment, {other}, [other] { other->body().setType(BodyType::Dynamic); }); break;
    case Tyyppi::Elain: aani(other->kiinniAani); break;
    default: return;
    }
    startGrab(tip, other);
}

void releaseGrip(int player) {
    const Object tip = tipOf(player);
    // Blocked is set before irrotakarsa runs, so another call during the pause finds no Holding
    // tip and does nothing.
    if (tip && tip->kines == Grip::Holding) {
        tip->kines = Grip::Blocked;
        irrotakarsa(player);
    }
}

Object heldObject(int player) {
    const Joint grip = perLevel<Grips>().joint(player);
    return grip ? grip->first().as<GameObject>() : Object();
}

} // namespace ronkoland
