/*
 * Builds a calf from two jointed objects, a body and a trunk that makeLimb ties to it. The calf
 * must have its tags and its physics body before the trunk is made, since the trunk copies its
 * call and scale and is hinged to it. Both are built upright and turned afterwards.
 */
#include "objects/creatures/calf.hpp"

#include "core/zombies.hpp"
#include "objects/creatures/elephant_shape.hpp"
#include "objects/creatures/mammal.hpp"

namespace ronkoland {
namespace {

constexpr int kZombieLook = 3;
/// A calf of scale 1 against a hero.
constexpr double kCalfSize = 0.6;

constexpr Outline kTrunk = Outline::box({-28, -8}, {28, 8});
constexpr Vec2 kTrunkPlace{60, 0};
constexpr Vec2 kHingePlace{30, 0};

Object newTrunk(Object calf, int kind, Vec2 unit) {
    const Object trunk = newObject(layers.elukatGroup, Image(fmt::format("kuvat/pnorsu{}karsa.png", kind)),
                                   calf->position() + kTrunkPlace * unit, unit * 0.3);
    makeLimb(trunk, kind == 2 ? Name("pnorsu2karsa") : Name("pnorsu1karsa"), calf);
    trunk->density = 2;
    trunk->gravi = -0.7;
    makeShreddable(trunk, std::array{kTrunk}, unit);
    trunk->addBody(BodyType::Dynamic, solid(kTrunk, unit, {trunk->density, 0, 0.3}));
    trunk->jointti = pivot(calf, trunk, calf->position() + kHingePlace * unit, -kLimbBend, kLimbBend);
    return trunk;
}

} // namespace

Object teePikkuNorsu(int kind, double x, double y, double rotation, double scale, int flip) {
    if (!hasKind("teePikkuNorsu", kind, 1, 3)) {
        return {};
    }
    // Flip -1 at scale 1 and z 1 gives {-0.6, 0.6}: the trunk's place, 60 ahead, becomes 36 to the
    // left, and picture, outlines and hinge are mirrored with it.
    const Vec2 unit = mirrored(kCalfSize * level.z * scale, flip);
    const Image picture(fmt::format("kuvat/pnorsu{}.png", building.onZombi ? kZombieLook : kind));
    const Object calf = newObject(layers.elukatGroup, picture, {x, y}, unit * 0.4);
    makeMammal(calf, kind == 2 ? Name("pnorsu2") : Name("pnorsu1"), Sound::Elephant, scale);
    calf->flip = flip;
    makeShreddable(calf, kElephantPieces, unit * kElephantPieceUnit);
    addLooseBody(calf, solid(kElephantBody, unit, {calf->density, 0.7, 0.1}));

    const Object trunk = newTrunk(calf, kind, unit);
    calf->state<Calf>() = {kind, trunk};
    calf->setRotation(rotation);
    trunk->setRotation(rotation);
    // Rotation alone would turn the trunk about its own centre, so it is moved as well: in a
    // turned level an offset of {36, 0} becomes {0, -36}.
    trunk->setPosition(calf->position() + alongGravity(kTrunkPlace * unit));

    if (building.onZombi) {
        makeZombie(calf, scale);
        // The trunk took over the calf's call in makeLimb, so it has to be silenced on its own.
        silence(trunk);
    }
    calf->toFront();
    return calf;
}

} // namespace ronkoland
