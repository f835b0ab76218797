/*
 * Turns a dynamite stick into loose pieces and an explosion. detonate schedules dynamiittiPum2,
 * which lays a static sensor circle over the blast area; its rule passes new contacts to meet,
 * which damages or pushes according to the Pass kept in the circle's state. Timers step that state
 * and move the circle away and back, because only a fresh overlap reports the same objects as
 * touched again.
 */
#include "core/blast.hpp"

#include "core/effects.hpp"
#include "core/loss.hpp"
#include "core/shredding.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kForceGain = 3;
constexpr double kFlashTime = 300;
constexpr double kNextFrame = 1;
constexpr double kOutOfTheWay = -3000;

/// The blast's circle meets everything twice: first to damage it, then to push it and its new pieces.
enum class Pass { Damage, Away, Push };

// `mode` is a copy, so the SnakeHead test still holds after palasiksi has become Never, which
// spares the object from damage by later blasts. A CutLoose object returns before its objective is
// touched here.
void damage(Object object) {
    const BreakMode mode = *object->palasiksi;
    if (mode == BreakMode::CutLoose) {
        object->palasiksi = BreakMode::CutPending;
        silppuriin(object);
        return;
    }
    if (mode == BreakMode::Shred) {
        silppuriin(object);
    } else {
        object->palasiksi = BreakMode::Never;
    }
    if (mode == BreakMode::SnakeHead) {
        object->syo = Readiness::Off;
        if (object->kaarmeaisti) {
            object->kaarmeaisti->aisti = Readiness::Off;
        }
        object->body().setSensor(false);
    }
    loppuikomaalit(object);
    object->maali = Objective::None;
}

void meet(Object object, Pass pass, Vec2 push) {
    if (pass == Pass::Push) {
        object->body().applyForce(push * kForceGain);
    } else if (pass == Pass::Damage && object->palasiksi > BreakMode::Never &&
               std::max(std::abs(push.x), std::abs(push.y)) > object->lujuus) {
        damage(object);
    }
}

void flashDarkness() {
    const Object darkness = level.pimeys;
    tween(darkness, {.time = kFlashTime, .alpha = 0, .onComplete = [darkness] {
                         tween(darkness, {.time = kFlashTime, .alpha = darkness->pimeystaso});
                     }});
}

} // namespace

// With radius 350, an offset of {50, -300} gives {300, -50}. meet compares the larger, 300, with
// lujuus, and in the push pass applies {900, -150}.
Vec2 pushAway(Vec2 offset, double radius) {
    const auto along = [&](double away) { return away > 0 ? radius - away : -(radius + away); };
    return {along(offset.x), along(offset.y)};
}

void detonate(Object stick, Debris debris) {
    for (const Object piece : stick->stickPieces) {
        if (piece) {
            piece->body().setSensor(false);
            piece->setAlpha(1);
            piece->palava = debris == Debris::Burnable;
        }
    }
    // Position and size are copied now, because the stick is removed before the timer fires.
    later(kMoment, [centre = stick->position(), size = stick->koko] { dynamiittiPum2(centre, size); });
    stick.remove();
}

void detonateAllDynamite() {
    for (const Object stick : objectsOf(layers.maailmaoliot, "dynamiitti")) {
        detonate(stick, Debris::Inert);
    }
}

void dynamiittiPum2(Vec2 centre, double size) {
    aani(Sound::Explosion);
    const double radius = 250 + 100 * size;
    // In a layer that the teardown empties, and that no rule walks.
    const Object circle = newObject(layers.pimeyslayer, Group{}, centre);
    circle->myName = "ulkona";
    circle->palasiksi = BreakMode::Never;
    circle->addBody(BodyType::Static, {.shape = Circle{radius}, .sensor = true});
    circle->setRule([=](Object self, const Contact& contact) {
        const Object other = contact.other;
        // An empty palasiksi leaves an object out of the blast, while Never still lets it be
        // pushed.
        if (contact.began && other->palasiksi && !other->suojassa) {
            // The state starts value-initialised, which is Pass::Damage.
            meet(other, self->state<Pass>(), pushAway(other->position() - centre, radius));
        }
    });

    later(kNextFrame, {circle}, [=] {
        circle->state<Pass>() = Pass::Away;
        circle->setX(kOutOfTheWay);
        later(kNextFrame, {circle}, [=] {
            circle->state<Pass>() = Pass::Push;
            circle->setPosition(centre);
            later(kNextFrame, [=] { circle.remove(); });
        });
    });
    teePum(centre, size);
    flashDarkness();
}

} // namespace ronkoland
