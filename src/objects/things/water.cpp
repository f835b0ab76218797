/*
 * Builds a pool as a sensor body that answers contacts, with an ice lid or a hanging point where
 * asked for. The kind is first reduced to a shape, which selects the picture, the outline and the
 * lid. The lid is made before the pool's state, which records it, and hanging comes last because
 * it changes the finished body. After that, the collision rule slows what passes the edge and
 * changes its gravity.
 */
#include "objects/things/water.hpp"

#include <utility>

#include "core/shredding.hpp"
#include "objects/building_kit.hpp"
#include "objects/things/anchor.hpp"

namespace ronkoland {
namespace {

constexpr int kSquare = 1;
constexpr int kWide = 2;
constexpr int kNarrow = 4;
constexpr int kSwinging = 5;
constexpr int kInvisible = 9;
constexpr int kFrozen = 2;

constexpr double kPictureScale = 0.7;
constexpr double kLanternSputterTime = 500;
constexpr Vec2 kSwingPoint{0, -150};
constexpr Outline kNarrowWater = Outline::box({-35, -60}, {25, 60});

/// A square or a wide pool.
struct Basin {
    double halfWidth;
    // y grows downward, so `top` is the smaller number.
    double top;
    double bottom;
    Outline lid;
    std::array<Outline, 4> floes;
};

// Cuts the lid's span into four equal boxes, two on each side of the centre: a width of 85 gives
// -170 to 170, the same as the square lid.
constexpr std::array<Outline, 4> floes(double width, double top, double bottom) {
    const auto floe = [=](int place) { return Outline::box({place * width, top}, {(place + 1) * width, bottom}); };
    return {floe(-2), floe(-1), floe(0), floe(1)};
}

constexpr Basin kSquareBasin{180, -150, 180, Outline::box({-170, -25}, {170, 10}), floes(85, -25, 15)};
constexpr Basin kWideBasin{350, -90, 130, Outline::box({-350, -20}, {350, 20}), floes(175, -20, 20)};

// Whatever is not square counts as wide. The narrow shape has no basin, so callers must deal with
// it before they come here.
const Basin& basinOf(int shape) { return shape == kSquare ? kSquareBasin : kWideBasin; }

Polygon waterOutline(int shape, double scale) {
    const double unit = level.z * scale;
    if (shape == kNarrow) {
        return scaled(kNarrowWater, unit);
    }
    const Basin& basin = basinOf(shape);
    // Lowers the surface below the basin's top by a share that shrinks as the pool grows: the
    // square one starts at -130 at scale 1 and at -145 at scale 2, before scaling. `scale` must
    // not be 0.
    const double surface = basin.top + 20 / (scale * scale);
    return scaled(Outline::box({-basin.halfWidth, surface}, {basin.halfWidth, basin.bottom}), unit);
}

void onVesiCollision(Object /*pool*/, const Contact& contact) {
    const Object other = contact.other;
    Body& body = other->body();
    // Applies on entering and on leaving alike, so these contacts alone take a body that passes
    // through to a quarter of its speed.
    body.setVelocity(body.velocity() / 2);
    body.setSpin(body.spin() * 0.8);

    if (other->myName == "lyhty" && other->valomaski && level.lyhtypalaa) {
        // The lantern is stored first because sammutalyhty is scheduled without an argument.
        // Clearing `lyhtypalaa` at once keeps the next contact from scheduling it again.
        level.lyhtytoinen = other;
        level.lyhtypalaa = false;
        later(kLanternSputterTime, sammutalyhty);
    }

    if (contact.began) {
        aani(Sound::Splash);
        body.setGravityScale(other->gravi.value_or(1));
        // Marks only things without a `gravi` of their own; the others just get that value as
        // their gravity scale.
        other->vedessa = other->vedessa || !other->gravi;
    } else {
        // Leaving sets plain gravity, whatever scale the body had before it entered.
        body.setGravityScale(1);
        other->vedessa = false;
    }
}

Object newIceLid(Object pool, int shape) {
    const double unit = level.z * pool->skaala;
    const Vec2 offset = shape == kSquare ? alongGravity({0, -140}) : Vec2{0, -90};
    const std::string name = fmt::format("jaata{}", shape);
    const Object lid = newObject(layers.runkoGroup, Image(fmt::format("kuvat/{}.png", name)),
                                 pool->position() + offset * unit, kPictureScale * unit);
    lid->setRotation(pool->rotation());
    lid->myName = Name::from(name);
    lid->tyyppi = Tyyppi::Jaa;
    lid->lujuus = 100;
    lid->density = 5;
    lid->gravi = -0.1;
    lid->katseblokki = true;
    // Includes the level's `z` and the picture's factor, unlike the pool's `skaala`, which is the
    // bare scale.
    lid->skaala = kPictureScale * unit;
    // One-shot: it spares the next lid built and is then cleared. A pool without a lid leaves it
    // set.
    if (std::exchange(building.jaaEiHajoa, false)) {
        lid->palasiksi = BreakMode::Never;
    } else {
        makeShreddable(lid, basinOf(shape).floes, unit);
    }
    lid->addBody(BodyType::Dynamic, solid(basinOf(shape).lid, unit, {100, 0.05}));
    // The lid is dynamic and would drift off by itself; the weld ties it to the pool, so it also
    // goes along when the pool swings.
    weld(pool, lid, pool->position());
    return lid;
}

// Needs the pool's body to be there already. That body is made static, and a static one would not
// swing on its pivot. The hinge is 150 units above the centre of an upright pool and turns with
// it.
void hangUp(Object pool) {
    pool->body().setType(BodyType::Dynamic);
    pivot(teeAnkkuri(), pool, pool->position() + kSwingPoint.rotated(pool->rotation()) * (level.z * pool->skaala));
}

} // namespace

Object teeVesi(int kind, int type, double x, double y, double rotation, double scale, std::optional<double> flow) {
    const int shape = kind == kSwinging || kind == kInvisible ? kSquare : kind;
    // The narrow shape is let through separately because its number, 4, lies outside the checked
    // range; 3 is refused.
    if (shape != kNarrow && !hasKind("teeVesi", shape, kSquare, kWide)) {
        return {};
    }
    const Image picture(shape == kNarrow ? "kuvat/tausta_pala_1.png" : fmt::format("kuvat/vesi_{}_1.png", shape));
    const Object pool = newObject(layers.runkoGroup, picture, {x, y}, kPictureScale * level.z * scale);
    pool->setAlpha(kind == kInvisible ? 0 : 0.65);
    pool->setRotation(rotation);
    pool->myName = "vesi";
    pool->tyyppi = Tyyppi::Neste;
    pool->skaala = scale;
    pool->katseblokki = true;
    pool->palasiksi = BreakMode::Never;
    pool->addBody(BodyType::Static, {.shape = waterOutline(shape, scale), .sensor = true});
    pool->setRule(onVesiCollision);

    // A narrow pool gets no lid even when the type asks for ice, since there is no basin to shape
    // one from.
    const Object lid = type == kFrozen && shape != kNarrow ? newIceLid(pool, shape) : Object();
    // Stores the shape and not the kind, so kinds 5 and 9 are both recorded as 1.
    pool->state<Pool>() = {shape, type, flow, lid};

    // Once one pool swings, so does every later one of the level.
    building.vesiheiluu = building.vesiheiluu || kind == kSwinging;
    if (building.vesiheiluu) {
        hangUp(pool);
    }
    return pool;
}

} // namespace ronkoland
