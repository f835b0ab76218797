/*
 * Builds an elephant statue as a loose body of three outlines and, for kind 2, surrounds it with a
 * large spinning sensor that switches a hero's steering. The statue comes first, because the glow
 * takes its position and `flip` from it and is then pinned to it. From then on the sensor's
 * contacts alone drive the steering.
 */
#include "objects/things/statue.hpp"

#include "core/creatures.hpp"
#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr int kMagicKind = 2;
constexpr double kPictureScale = 2;
constexpr std::array kOutlines{
    Outline{{-83, -262}, {161, -190}, {138, -128}, {-232, -115}, {-174, -216}},
    Outline{{161, -187}, {213, -299}, {256, -280}, {226, -187}, {136, -128}},
    Outline{{-230, -118}, {0, -115}, {77, 32}, {77, 298}, {-224, 296}},
};

constexpr double kGlowOffset = 20;
constexpr double kGlowPictureScale = 4;
constexpr double kGlowRadius = 750;
constexpr double kGlowSpin = 10;

// Begin and end must both be passed on: a hero whose end contact were dropped would keep steering
// by impulses outside the glow. `tupla` of the touching part selects which hero it belongs to.
void onHohtoCollision(Object /*glow*/, const Contact& contact) {
    if (contact.other->myName != "norsu") {
        return;
    }
    const Object hero = level.hero(contact.other->tupla);
    if (contact.began) {
        beginImpulseSteering(hero);
    } else {
        endImpulseSteering(hero);
    }
}

void addGlow(Object statue, double scale) {
    // The centre lies 20 units times `scale` to the left, or to the right when `flip` is -1: at
    // scale 2 that is 40 units.
    const Vec2 centre = statue->position() - Vec2{kGlowOffset * scale * statue->flip, 0};
    const Object glow = newObject(layers.taustaGroup, Image("kuvat/hohto.png"), centre, kGlowPictureScale * scale);
    glow->myName = "hohto";
    glow->tyyppi = Tyyppi::Hohto;
    glow->sensori = true;
    // Dynamic so that it can spin, while the pivot at its own centre holds it to the statue.
    glow->addBody(BodyType::Dynamic, {.shape = Circle{kGlowRadius * scale}, .sensor = true}).setSpin(kGlowSpin);
    glow->setRule(onHohtoCollision);
    pivot(statue, glow, centre);
}

} // namespace

Object teeNorsuPatsas(int kind, double x, double y, double rotation, double scale, int flip, bool light) {
    if (!hasKind("teeNorsuPatsas", kind, 1, 2)) {
        return {};
    }
    // Carries the mirroring as well as the size, and is used for picture and outlines alike, so
    // the two cannot face different ways.
    const Vec2 unit = mirrored(level.z * scale, flip);
    // The push multiplies `skaala` by `z`, and is to reach equally far in every level.
    const Object statue = newProp(
        Image(fmt::format("kuvat/norsupatsas-{}.png", kind)), {x, y}, rotation, unit * kPictureScale,
        {Name::from(fmt::format("norsupatsas{}", kind)), Tyyppi::Ulkona, scale / level.z, light ? 8.0 : 15.0, 100});
    statue->nro = kind;
    statue->flip = flip;
    statue->kilisee = true;
    addLooseBody(statue, solids(kOutlines, unit, {statue->density, 0.2, 0.1}));
    if (kind == kMagicKind) {
        level.bnorsu.push_back(statue);
        addGlow(statue, scale);
    }
    return statue;
}

} // namespace ronkoland
