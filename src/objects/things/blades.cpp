/*
 * Builds a spinning saw, spikes, an axe and a spear. newBlade sets up what they share, then each
 * maker adds a body and a collision rule. The axe and the spear are two bodies: the handle or
 * shaft gets no rule here, while an invisible edge welded to it does the cutting or stabbing.
 * Outlines are in design units, multiplied by level.z and the scale argument.
 */
#include "objects/things/blades.hpp"

#include "core/shredding.hpp"
#include "core/stabs.hpp"
#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

// Applies to the pictures of the saw, the axe and the spear, not to their outlines. Spikes are
// drawn at the full unit.
constexpr double kPictureScale = 0.9;

constexpr double kSawRadius = 90;
/// Sticks out of the disc, so that what rests on a saw is struck again and again.
constexpr Outline kSawBar = Outline::box({-95, -20}, {95, 20});
constexpr double kFullSpin = 2000;

constexpr Outline kSpikes = Outline::box({-90, -27}, {90, 27});

constexpr Outline kAxeHandle = Outline::box({-85, -10}, {90, 10});
constexpr Outline kAxeBlade = Outline::box({35, -25}, {78, 25});

constexpr Outline kSpearShaft = Outline::box({-240, -5}, {180, 5});
constexpr Outline kSpearHead{{-30, -13}, {10, -10}, {60, 12}, {-40, 12}};
// Measured from the shaft's origin. The head's outline then covers 135 to 235 along the shaft,
// overlapping the shaft's last 45 units.
constexpr Vec2 kSpearHeadOffset{175, 0};

// Reads the density from the object, so it must be set before the body is made; newBlade does
// that.
Material grippy(Object object) { return {object->density, 1, 0.15}; }

// Picked once, when the thing is made. Spikes and spears keep that rule for as long as they exist.
Rule ruleOfPoints() { return game.isForPoints() ? onPistosCollision : onSirkkeliCollision; }

// Gives an object without a body. It starts as unbreakable, and a fixed spear may override that
// afterwards.
Object newBlade(NodeHandle layer, Look look, Vec2 position, Scale scale, Name name, Tyyppi tyyppi, double density) {
    const Object object = newObject(layer, std::move(look), position, scale);
    object->myName = name;
    object->tyyppi = tyyppi;
    object->density = density;
    object->palasiksi = BreakMode::Never;
    return object;
}

/// Welds an invisible edge onto a handle whose picture shows it.
Object addEdge(Object handle, Vec2 offset, Name name, Tyyppi tyyppi, double density, const Polygon& outline) {
    // The offset turns with the handle, so the handle must have its rotation first. A spear turned
    // 90 degrees at unit 1 has its head at (0, 175) from the shaft instead of (175, 0).
    const Vec2 position = handle->position() + offset.rotated(handle->rotation());
    const Object edge = newBlade(layers.maailmaoliot, Group{}, position, 1, name, tyyppi, density);
    edge->setRotation(handle->rotation());
    edge->addBody(BodyType::Dynamic, {outline, grippy(edge)});
    weld(handle, edge, position);
    return edge;
}

} // namespace

Object teeSirkkeli(double x, double y, double scale, double direction) {
    const double unit = level.z * scale;
    const Object saw = newBlade(layers.maailmaoliot, Image("kuvat/sirkkeli.png"), {x, y}, kPictureScale * unit,
                                "sirkkeli", Tyyppi::Sirkkeli, 5);
    saw->kilisee = true;
    saw->pistosaani = Sound::Clink;
    saw->skaala = scale;
    saw->maali = building.maaliksi;
    saw->state<Saw>().suunta = direction;

    const Material steel{saw->density, 0, 0};
    // A kinematic body isn't slowed or pushed by what it hits, so the saw needs no joint to hold
    // it. The sign of the direction sets the way it turns: -0.5 gives 1000 degrees a second,
    // counterclockwise.
    saw->addBody(BodyType::Kinematic, std::vector{{Circle{kSawRadius * unit}, steel}, solid(kSawBar, unit, steel)})
        .setSpin(kFullSpin * direction);
    saw->setRule(onSirkkeliCollision);
    return saw;
}

Object teePiikit(double x, double y, double rotation, double scale, std::optional<bool> fixed, Object host) {
    const double unit = level.z * scale;
    const Object spikes = newBlade(fixed == true ? layers.runkoGroup : layers.maailmaoliot, Image("kuvat/piikit.png"),
                                   {x, y}, unit, "piikit", Tyyppi::Keihas, 5);
    spikes->skaala = scale;
    spikes->kiinni = fixed;
    Body& body = addLooseBody(spikes, solid(kSpikes, unit, grippy(spikes)));
    spikes->setRule(ruleOfPoints());
    // An empty `fixed` equals neither true nor false, so both branches are skipped and the spikes
    // stay loose. The host is used only when `fixed` is false.
    if (fixed == true) {
        body.setType(BodyType::Static);
    } else if (fixed == false) {
        weld(spikes, host, {x, y});
    }
    spikes->setRotation(rotation);
    return spikes;
}

Object teeKirves(double x, double y, double rotation, double scale, int flip) {
    const double unit = level.z * scale;
    const Object handle = newBlade(layers.maailmaoliot, Image("kuvat/kirves.png"), {x, y},
                                   mirrored(kPictureScale * unit, flip), "kirves", Tyyppi::Esine, 4);
    handle->setRotation(rotation);
    handle->skaala = scale;
    handle->flip = flip;
    handle->maali = building.maaliksi;
    addLooseBody(handle, solid(kAxeHandle, unit, grippy(handle)));

    // The blade shares the handle's origin, and its outline alone places it 35 to 78 units along.
    // The outline is mirrored like the picture, so a flip of -1 puts it at -78 to -35.
    const Object blade =
        addEdge(handle, {}, "kirveentera", Tyyppi::Kirveentera, 7, scaled(kAxeBlade, mirrored(unit, flip)));
    blade->setRule(onSirkkeliCollision);
    handle->state<Edged>().tera = blade;
    return handle;
}

Object teeKeihas(double x, double y, double rotation, double scale, bool fixed, bool sturdy) {
    const double unit = level.z * scale;
    const Object shaft = newBlade(layers.maailmaoliot, Image("kuvat/keihas.png"), {x, y}, kPictureScale * unit,
                                  "keihas", Tyyppi::Esine, 5);
    shaft->setRotation(rotation);
    shaft->skaala = scale;
    shaft->kiinni = fixed;
    shaft->maali = building.maaliksi;
    addLooseBody(shaft, solid(kSpearShaft, unit, grippy(shaft)));

    const Object head =
        addEdge(shaft, kSpearHeadOffset * unit, "keihaspaa", Tyyppi::Keihaspaa, 10, scaled(kSpearHead, unit));
    head->setRule(ruleOfPoints());
    shaft->state<Edged>().keihaspaa = head;

    // Only the shaft becomes static. The head remains a dynamic body and is held still by its
    // weld.
    if (fixed) {
        shaft->tyyppi = sturdy ? Tyyppi::Keihas : Tyyppi::None;
        shaft->palasiksi = sturdy ? BreakMode::Never : BreakMode::CutLoose;
        shaft->lujuus = 100;
        shaft->body().setType(BodyType::Static);
    }
    return shaft;
}

} // namespace ronkoland
