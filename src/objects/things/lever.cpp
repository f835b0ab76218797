#include "objects/things/lever.hpp"

#include <utility>

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr double kPictureScale = 0.4;
constexpr Material kMaterial{0, 0, 0.3};
constexpr std::array kArm{Outline::box({0, -5}, {70, 5})};
constexpr std::array kBox{
    Outline{{-15, -40}, {15, -40}, {15, -30}, {-15, 0}},
    Outline{{-15, 0}, {15, 30}, {15, 40}, {-15, 40}},
};

constexpr double kStartAngle = 30;
constexpr double kThrowAngle = 20;
constexpr double kThrowTime = 500;
constexpr double kBusyTime = 1000;
constexpr double kRemovalDelay = 100;
constexpr double kMoverTick = 300;
constexpr double kTorquePerDegree = 1000;

/// Kept on the arm.
struct Lever {
    LeverAction toiminto{};  ///< Its action.
    Object kohde;            ///< Its target.
    double alkukulma = 0;    ///< The angle that it is mounted at.
    int asento = 2;          ///< Its position, 1 or 2.
    bool engaged = false;    ///< It has been flipped an odd number of times.
    Vec2 homePosition;       ///< The target's, when the lever was built.
    double homeRotation = 0; ///< Likewise.
    Vec2 setting;            ///< (p, q)
    double ms = 0;
};

/// Kept on a target, for all the levers that share it.
struct Driven {
    bool pyorita = false; ///< It is spun by torque rather than turned.
    Tween motion;
};

struct Levers {
    bool vipuonkesken = false; ///< One of them is flipping.
};

Object newPart(Name name, const char* picture, Outlines outlines, Vec2 position, double rotation, double scale) {
    const double unit = level.z * scale;
    const Object part =
        newProp(Image(picture), position, rotation, kPictureScale * unit, {name, Tyyppi::None, scale, 0, 200});
    part->maali = Objective::None;
    part->palasiksi = BreakMode::CutLoose;
    part->addBody(BodyType::Static, solids(outlines, unit, kMaterial));
    return part;
}

/// A slower motion that is still under way would take the target back when this one ends.
void drive(Object target, Change change) {
    Tween& motion = target->state<Driven>().motion;
    motion.cancel();
    motion = tween(target, std::move(change));
}

void turnTarget(const Lever& lever) {
    const double angle = lever.engaged ? lever.setting.x : lever.homeRotation;
    if (lever.kohde->state<Driven>().pyorita) {
        lever.kohde->body().applyTorque(angle * kTorquePerDegree);
    } else {
        drive(lever.kohde, {.time = lever.ms, .rotation = angle});
    }
}

void act(const Lever& lever) {
    const Object target = lever.kohde;
    switch (lever.toiminto) {
    case LeverAction::Move:
        drive(target, {.time = lever.ms, .position = lever.engaged ? lever.setting : lever.homePosition});
        break;
    case LeverAction::Turn: turnTarget(lever); break;
    case LeverAction::Remove: later(kRemovalDelay, [target] { target.remove(); }); break;
    case LeverAction::ReverseSpin: target->body().setSpin(-target->body().spin()); break;
    case LeverAction::ReversibleMover:
    case LeverAction::Mover: break;
    }
}

void onVipuCollision(Object arm, const Contact& contact) {
    if (!contact.began || contact.other->myName == "aisti" || std::exchange(perLevel<Levers>().vipuonkesken, true)) {
        return;
    }
    later(kBusyTime, [] { perLevel<Levers>().vipuonkesken = false; });
    aani(Sound::Lever);

    Lever& lever = arm->state<Lever>();
    lever.engaged = !lever.engaged;
    lever.asento = lever.asento == 1 ? 2 : 1;
    tween(arm, {.time = kThrowTime, .rotation = lever.alkukulma + (lever.asento == 2 ? kThrowAngle : -kThrowAngle)});
    if (lever.kohde) {
        act(lever);
    }
}

/// A target that has left its range, at either end, is never stepped back into it.
void stepTarget(const Lever& lever, Vec2 step) {
    if (play.paussi || !lever.kohde) {
        return;
    }
    const double travelled = lever.kohde->x() - lever.homePosition.x;
    if (travelled > -1 && travelled < lever.setting.x) {
        lever.kohde->moveBy(lever.toiminto == LeverAction::ReversibleMover && lever.engaged ? -step : step);
    }
}

} // namespace

void teeVipu(LeverAction action, Object target, double x, double y, double angle, double scale, double p, double q,
             double ms, double vx, double vy, bool spin) {
    const Object arm = newPart("vipu", "kuvat/vipuvarsi.png", kArm, {x, y}, angle + kStartAngle, scale);
    const Object box = newPart("vipulaatikko", "kuvat/vipulaatikko.png", kBox, {x, y}, angle, scale);
    pivot(arm, box, {x, y}, -40, 40);
    arm->tyyppi = Tyyppi::Vipu;
    // A lever without an action of its own stands there and never flips.
    if (hasKind("teeVipu", static_cast<int>(action), static_cast<int>(LeverAction::Move),
                static_cast<int>(LeverAction::ReverseSpin))) {
        arm->setRule(onVipuCollision);
    }
    arm->state<Lever>() = {.toiminto = action,
                           .kohde = target,
                           .alkukulma = angle,
                           .asento = action == LeverAction::Move ? 1 : 2,
                           .homePosition = target ? target->position() : Vec2{},
                           .homeRotation = target ? target->rotation() : 0,
                           .setting = {p, q},
                           .ms = ms};

    if (action == LeverAction::Turn && target) {
        target->state<Driven>().pyorita = spin;
    } else if (action == LeverAction::Mover || action == LeverAction::ReversibleMover) {
        repeat(kMoverTick, [arm, step = Vec2{vx, vy}] {
            if (arm) {
                stepTarget(arm->state<Lever>(), step);
            }
        });
    }
}

} // namespace ronkoland
