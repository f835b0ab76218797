/*
 * Builds a motor saw from two jointed bodies, a blade and a machine, and starts it when a `norsu`
 * object touches the machine during play. teeMoposaha has one of two builders make the pair, then
 * fills in the shared fields and links the parts both ways: the blade's MotorSaw holds the
 * machine, and the machine's `isanta` holds the blade. onMachineCollision follows that link to
 * startBlade and has the engine sound follow later. A disc has its cutting rule from the
 * beginning, whereas a chain gets it when it starts.
 */
#include "objects/things/motor_saw.hpp"

#include "core/shredding.hpp"
#include "objects/building_kit.hpp"
#include "objects/things/blades.hpp"

namespace ronkoland {
namespace {

constexpr double kDensity = 5;
constexpr Material kSteel{kDensity, 1, 0};
constexpr Material kCasing{kDensity, 0.5, 0};
constexpr Material kSlippery{kDensity, 0, 0};
constexpr double kMachineScale = 1.3;
constexpr Vec2 kBladeDrop{0, 10}; ///< The same at every size.
constexpr double kWarmUpTime = 1700;

constexpr double kDiscRadius = 45;
constexpr double kDiscSpeed = 300;
constexpr double kDiscTorque = 100000;
constexpr Outline kDiscMachine{{-115, 5}, {-65, -25}, {115, -35}, {85, 40}, {-115, 40}};

constexpr std::array kChainSequences{Sequence{"moposaha1", 1, 1, 5000}, Sequence{"moposaha2", 1, 4, 200}};
constexpr Outline kBar{{-100, -20}, {102, -20}, {115, -5}, {115, 5}, {102, 23}, {-100, 23}};
constexpr Outline kChainMachine{{-105, 15}, {-65, -10}, {115, -25}, {100, 75}, {-115, 65}};
constexpr Outline kHandGuard{{83, 0}, {93, -90}, {110, -90}, {100, 0}};

struct Parts {
    Object blade;
    Object machine;
};

// Takes no direction: the machine is always built 100 units to the left of the blade, before any
// rotation.
Parts newDiscCutter(Vec2 position, double unit) {
    const Object blade =
        newObject(layers.maailmaoliot, Image("kuvat/sirkkeli.png"), position + kBladeDrop, 0.45 * unit);
    addLooseBody(blade, {Circle{kDiscRadius * unit}, kSteel});
    // Gives the motor its sign in startBlade: with 1 the disc is driven at -300.
    blade->state<Saw>().suunta = 1;
    blade->setRule(onSirkkeliCollision);

    const Object machine = newObject(layers.maailmaoliot, Image("kuvat/moposaha.png"), position - Vec2{100 * unit, 0},
                                     kMachineScale * unit);
    machine->addBody(BodyType::Dynamic, solid(kDiscMachine, unit, kCasing));
    // A pivot, since the disc has to turn against the machine; its motor is set through this
    // joint.
    blade->jointti = pivot(blade, machine, blade->position());
    return {blade, machine};
}

Parts newChainsaw(Vec2 position, double unit, int direction) {
    const Object blade = newObject(layers.maailmaoliot, Sprite("kuvat/moposahatera2.png", {150, 65}, kChainSequences),
                                   position + kBladeDrop, Vec2{1.9, 1.4} * unit);
    blade->addBody(BodyType::Dynamic, solid(kBar, unit, kSteel));

    // Mirrors the machine's picture, outlines and offset together. At unit 1 and direction -1 the
    // machine stands 200 to the right of `position` instead of to the left. The bar is not
    // mirrored.
    const Vec2 facing = mirrored(unit, direction);
    const Object machine = newObject(layers.maailmaoliot, Image("kuvat/moposaha2.png"),
                                     position - Vec2{200, 0} * facing, facing * kMachineScale);
    machine->addBody(BodyType::Dynamic,
                     std::vector{solid(kChainMachine, facing, kCasing), solid(kHandGuard, facing, kSlippery)});
    // The bar doesn't turn, so it is welded; its running chain is just an animation.
    blade->jointti = weld(blade, machine, blade->position());
    return {blade, machine};
}

// `nro` is the saw's kind, set by teeMoposaha. A disc without its joint is left as it is, for
// there is nothing to drive it.
void startBlade(Object blade) {
    if (blade->nro == 2) {
        blade->sprite().play("moposaha2");
        blade->setRule(onSirkkeliCollision);
    } else if (blade->jointti) {
        blade->jointti->setMotor(-kDiscSpeed * blade->state<Saw>().suunta, kDiscTorque);
    }
}

/// However many saws run, a level has one engine sound.
void soundEngine() {
    if (!level.pysaytaMoposaha) {
        level.pysaytaMoposaha = true;
        aani(Sound::SawEngine);
    }
}

void onMachineCollision(Object machine, const Contact& contact) {
    if (!contact.began || !contact.other->norsu || !isPlaying()) {
        return;
    }
    // Makes the start happen once: otherwise each new touch would play the start sound and
    // schedule the engine again. It follows the tests above, so a touch that doesn't count leaves
    // the saw ready to start.
    machine->clearRule();
    // The blade may be gone by now; the sounds below play all the same.
    if (machine->isanta) {
        startBlade(machine->isanta);
    }
    aani(Sound::SawStart);
    later(kWarmUpTime, soundEngine);
}

} // namespace

Object teeMoposaha(int kind, double x, double y, double rotation, double scale, int direction) {
    if (!hasKind("teeMoposaha", kind, 1, 2)) {
        return {};
    }
    const double unit = level.z * scale;
    const auto [blade, machine] = kind == 1 ? newDiscCutter({x, y}, unit) : newChainsaw({x, y}, unit, direction);
    for (const Object part : {blade, machine}) {
        part->skaala = scale;
        part->palasiksi = BreakMode::Never;
        part->density = kDensity;
        part->maali = building.maaliksi;
    }
    blade->myName = "sirkkeli";
    blade->tyyppi = Tyyppi::Sirkkeli;
    blade->pistosaani = Sound::Clink;
    blade->nro = kind;
    blade->state<MotorSaw>().vehje = machine;
    machine->myName = "moposaha";
    machine->tyyppi = Tyyppi::Esine;
    machine->isanta = blade;
    machine->setRule(onMachineCollision);

    // Turned as one about the joint, which would otherwise have to wrench them together.
    machine->setPosition(blade->position() + (machine->position() - blade->position()).rotated(rotation));
    // Both parts take the same angle, to match the offset turned above. For a disc cutter at unit
    // 1 that offset is (-100, -10), and at rotation 90 it becomes (10, -100).
    machine->setRotation(rotation);
    blade->setRotation(rotation);
    return blade;
}

} // namespace ronkoland
