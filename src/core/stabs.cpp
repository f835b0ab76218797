/*
 * Decides what happens when something that stings touches something else. onPistosCollision
 * filters the contact and passes it on by the names and flags of the two parties: bats' strips
 * seize, living snakes' heads strike, spears impale snakes, and the rest sting. The flag
 * pistospaussi keeps a busy stabber from starting again, and the delayed steps of each path clear
 * it when the stabber may go on. In a match for points the holds are timed and then released;
 * otherwise they last.
 */
#include "core/stabs.hpp"

#include <utility>

#include "core/creatures.hpp"
#include "core/effects.hpp"
#include "core/loss.hpp"
#include "core/state.hpp"
#include "core/trunk.hpp"

namespace ronkoland {
namespace {

constexpr double kLatchSway = 10;
constexpr double kSwoopTime = 50;
constexpr double kSnakeBiteTime = 300;

// In a match for points a hurt hero plays on, so whatever stung it lets go and then rests.
constexpr double kHoldTime = 3000;
constexpr double kSnakeRest = 2000;
constexpr double kStingRest = 3000;

// The step is dropped, not postponed, if the object has gone or play has stopped when the time is
// up. What it would have released then stays held.
void laterInPlay(double ms, Object needed, Callback step) {
    later(ms, {needed}, [step = std::move(step)] {
        if (isPlayingOrResuming()) {
            step();
        }
    });
}

void loosenGripOf(Object victim) {
    if (victim->norsu) {
        releaseGrip(victim->tupla);
    }
}

Joint latch(Object stabber, Object victim) {
    return pivot(victim, stabber, victim->position(), -kLatchSway, kLatchSway);
}

// ---- Bats

void nameStrips(Object bat, Name name) {
    for (const Object strip : bat->state<BatGrip>().strips) {
        if (strip) {
            strip->myName = name;
        }
    }
}

void swoop(Object bat, Object victim) {
    const auto& strips = bat->state<BatGrip>().strips;
    if (!strips.front()) {
        return; // Another strip found prey first.
    }
    // Removing the strips empties their handles, which is what the check above looks at, so a bat
    // swoops only once.
    for (const Object strip : strips) {
        strip.remove();
    }
    bat->body().setSensor(true);
    bat->body().setFixedRotation(false);
    // The bat flies to where the victim was when the swoop began. If the victim has gone by the
    // end, no joint is made.
    tween(bat, {.time = kSwoopTime, .position = victim->position(), .onComplete = [bat, victim] {
                    if (victim) {
                        bat->state<BatGrip>().jointtikii = latch(bat, victim);
                        bat->toFront();
                    }
                }});
}

void seize(Object strip, Object victim) {
    const Object bat = strip->isanta;
    // In a match for points the bat does not swoop. All its strips are called pois, a name the
    // rule ignores, for one moment, and a hero that was touched loses its grip.
    if (game.isForPoints()) {
        nameStrips(bat, "pois");
        laterInPlay(kMoment, bat, [bat] { nameStrips(bat, "sensori"); });
        later(kMoment, {victim}, [victim] { loosenGripOf(victim); });
    } else {
        strip->myName = "pois";
        victim->syotava = false;
        later(kMoment, {bat, victim}, [bat, victim] { swoop(bat, victim); });
    }
}

// ---- Spiders

void holdFast(Object spider, Object victim) {
    // As kind 0 it is not sent after anything else that its web catches.
    const int alkupnro = std::exchange(spider->nro, 0);
    // Without the rule the spider stings nobody while it holds on. In a match for points it lets
    // go after 3000 ms and gets the rule and its kind back after 3000 more; otherwise neither
    // returns.
    spider->clearRule();
    const Joint jointtikii = latch(spider, victim);
    if (!game.isForPoints()) {
        return;
    }
    loosenGripOf(victim);
    laterInPlay(kHoldTime, spider, [=] {
        jointtikii.remove();
        laterInPlay(kStingRest, spider, [=] {
            spider->nro = alkupnro;
            spider->setRule(onPistosCollision);
        });
    });
}

// ---- Snakes

void setSense(Object head, Readiness readiness) {
    if (head->kaarmeaisti) {
        head->kaarmeaisti->aisti = readiness;
    }
}

void bite(Object head, Object victim) {
    head->sprite().play("kaarme2");
    later(kSnakeBiteTime, {head}, [head] { head->sprite().play("kaarme1"); });
    setSense(head, Readiness::Busy);
    // The head moves halfway to the victim, from x 100 to 120 for a victim at 140. The joint below
    // is placed at the head's new position, so the move must come first.
    head->setPosition((head->position() + victim->position()) / 2);
    const Joint kaarmekii = pivot(victim, head, head->position());
    teeVerta(victim, kBleedTime);

    // Only a bite on these two names is timed: the joint goes after 3000 ms and the head is ready
    // again 2000 ms later. The player's number is copied, so these steps need nothing but the
    // head.
    if (game.isForPoints() && (victim->myName == "norsu" || victim->myName == "karsa")) {
        laterInPlay(kHoldTime, head, [head, kaarmekii, player = victim->tupla] {
            kaarmekii.remove();
            laterInPlay(kSnakeRest, head, [head, player] {
                head->pistospaussi = false;
                setSense(head, Readiness::Ready);
                releaseGrip(player);
            });
        });
    }
}

void strike(Object head, Object victim) {
    // The victim is left out of the needed objects on purpose: if it has gone, the step must still
    // run to clear pistospaussi, or the head would never bite again.
    later(kMoment, {head}, [head, victim] {
        if (victim) {
            bite(head, victim);
        } else {
            head->pistospaussi = false;
        }
    });
}

void impale(Object spear, Object part) {
    spear->pistospaussi = true;
    aani(Sound::Click);
    loppuikomaalit(part);
    part->maali = Objective::None;
    // Under its new name a body part no longer matches the spear's check, so it is not impaled
    // twice.
    part->myName = "seivastetty kaarme";
    later(kMoment, {spear, part}, [part] {
        teeVerta(part, kBleedTime);
        // Only a part whose snake still lives kills the head and comes off its joint; a part of a
        // dead snake just bleeds.
        if (const Object head = part->paa; head && !head->tuhottu) {
            killSnake(head);
            layers.maailmaoliot->insert(head);
            head->toBack();
            teeVerta(head, kBleedTime);
            part->jointti.remove();
        }
    });
    laterInPlay(kMoment + kStingRest, spear, [spear] { spear->pistospaussi = false; });
}

// ---- Everything else that stings

void sting(Object stabber, Object victim) {
    // In a match the victim keeps its objective, a deathmatch included, because the test is for
    // tuplamatch alone.
    if (!game.tuplamatch) {
        victim->maali = Objective::None;
    }
    later(kMoment, {victim}, [victim] { teeVerta(victim, kBleedTime); });
    // The stabber rests for 3010 ms in a match for points, but otherwise for only 10.
    if (game.isForPoints()) {
        laterInPlay(kMoment + kStingRest, stabber, [stabber] { stabber->pistospaussi = false; });
    } else {
        later(kMoment, {stabber}, [stabber] { stabber->pistospaussi = false; });
    }
    if (stabber->myName == "hamy" && victim->tyyppi == Tyyppi::Elain) {
        later(kMoment, {stabber, victim}, [stabber, victim] { holdFast(stabber, victim); });
    }
}

} // namespace

void stopSpider(Object spider) {
    Spider& state = spider->state<Spider>();
    state.trans.cancel();
    state.trans2.cancel();
    state.hamyliikkuu = false;
    if (spider->nro > 1) {
        spider->sprite().play("hamy1");
    }
}

void onPistosCollision(Object stabber, const Contact& contact) {
    const Object victim = contact.other;
    if (!contact.began || stabber->pistospaussi || stabber->myName == "pois") {
        return;
    }
    // Seizing does not end the handling: the same contact goes on below and stings a victim that
    // has pistos set.
    if (stabber->myName == "sensori" && isPlaying()) {
        seize(stabber, victim);
    }
    // Either party may be the spider, so one that is stung in the middle of its pounce stops too.
    for (const Object party : {stabber, victim}) {
        if (party->myName == "hamy") {
            stopSpider(party);
        }
    }

    if (victim->pistos) {
        // Set at once, not in the delayed steps, so that further contacts in the meantime are
        // ignored.
        stabber->pistospaussi = true;
        aani(victim->pistosaani);
        loppuikomaalit(victim);
        if (stabber->onKaarmepaa && !stabber->tuhottu) {
            strike(stabber, victim);
        } else {
            sting(stabber, victim);
        }
    } else if (stabber->myName == "keihaspaa" && (victim->myName == "kaarmekroppa" || victim->onKaarmepaa)) {
        impale(stabber, victim);
    }
}

} // namespace ronkoland
