/*
 * Catches what flies out of the world. poistaUlkopuoliset() puts up four static walls; touching
 * one disarms an object and books a sweep. The sweep goes through the world and creature layers,
 * reports what is outside as lost and removes it, or pins it if it is the hero.
 */
#include "flow/level/boundary.hpp"

#include "core/game_object.hpp"
#include "core/loss.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kWallOrigin{15, 15};
constexpr Vec2 kWalledArea{1280, 640};
constexpr double kWallThickness = 30;
constexpr double kSweepDelay = 100;

struct Boundary {
    Object topWall;    ///< What a lost hero is pinned to.
    Timer roskistimer; ///< The pending sweep.
};

/// The smaller things are drawn, the further off the world ends.
double margin() { return (2 - level.z) * 2.5; }

// At level.z 1 the margin is 2.5, so the right and lower limits are 1280 + 250 = 1530 and 800 +
// 250 = 1050. The left and upper limits stay at -100 whatever the scale.
bool isOutside(Vec2 point) {
    const Vec2 limit = Vec2{1280, 800} + Vec2{100, 100} * margin();
    return point.x < -100 || point.y < -100 || point.x > limit.x || point.y > limit.y;
}

void sweepAway(Object object) {
    if (!object || (object->hasBody() && object->body().type() == BodyType::Static) || !isOutside(object->position())) {
        return;
    }
    loppuikomaalit(object, Hurt::OutOfWorld);
    if (object->norsu) {
        pivot(object, perLevel<Boundary>().topWall, object->position());
    } else {
        object.remove();
    }
}

void sweep() {
    if (level.roskisesto) {
        return;
    }
    for (const NodeHandle layer : {layers.maailmaoliot, layers.elukatGroup}) {
        for (const Object object : objectsOf(layer)) {
            sweepAway(object);
        }
    }
}

void disarm(GameObject& object) {
    object.palasiksi = BreakMode::Never;
    object.ohi = true;
    object.syo = Readiness::Off;
    object.aisti = Readiness::Off;
    object.palava = false;
    object.tyyppi = Tyyppi::Ulkona;
}

void onBoundaryCollision(Object /*wall*/, const Contact& contact) {
    // disarm() marks a thing as Ulkona, so its later contacts with the walls stop here.
    if (!contact.began || contact.other->tyyppi == Tyyppi::Ulkona) {
        return;
    }
    disarm(*contact.other);
    // Several things may hit the walls within the same 100 ms; the sweep already pending then
    // serves them all.
    if (Timer& pending = perLevel<Boundary>().roskistimer; !pending) {
        pending = later(kSweepDelay, sweep);
    }
}

Object newWall(Rect band) {
    const Object wall = newObject(layers.maailmaoliot, Group{}, kWallOrigin);
    wall->myName = "ulkona";
    wall->tyyppi = Tyyppi::Runko;
    wall->addBody(BodyType::Static, {.shape = band.corners()});
    wall->setRule(onBoundaryCollision);
    return wall;
}

} // namespace

void poistaUlkopuoliset() {
    // At level.z 1 the reach is 500: the bands enclose (-500, -500) to (1780, 1140), and the lower
    // one starts at (-500, 1110).
    const Vec2 reach = Vec2{200, 200} * margin();
    const Rect outer{-reach, kWalledArea + reach * 2};
    const Vec2 lying{outer.size.x, kWallThickness};
    const Vec2 standing{kWallThickness, outer.size.y};

    perLevel<Boundary>().topWall = newWall({outer.topLeft, lying});
    newWall({outer.bottomRight() - lying, lying});
    newWall({outer.topLeft, standing});
    newWall({outer.bottomRight() - standing, standing});
}

} // namespace ronkoland
