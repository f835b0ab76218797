#include "objects/things/conveyor.hpp"

#include <utility>

#include "objects/things/anchor.hpp"
#include "objects/things/blades.hpp"
#include "objects/things/gear.hpp"
#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

// The belt is two long plates that slide opposite ways. When the upper one reaches a sensor, both are
// put back; what rides on them is not, and so is carried without end.

constexpr double kSpeed = 50; ///< Design units per second for the plates, degrees per second for the wheels.
constexpr Material kPlateMaterial{15, 0.7, 0.1};

// Places, as (along the way of travel, across towards the lower run).
constexpr Vec2 kSensorPlace{765, 0};
constexpr Vec2 kLowerPlace{200, 80};
constexpr std::array kRollerPlaces{Vec2{-80, 40}, Vec2{280, 40}};
constexpr Vec2 kStartPlace{-450, 40};
constexpr Vec2 kFinishPlace{650, 40};
/// How much further apart a lift's plates are set, each. Design units at any scale.
constexpr double kLiftSpread = 25;

constexpr Outline kSensor = Outline::box({-10, -40}, {10, 40});
constexpr std::array kUpperPlate{Outline::box({-550, -5}, {550, 16})};
constexpr std::array kLowerPlate{Outline::box({-550, -10}, {550, 10})};
constexpr std::array kUpperLift{
    Outline::box({-550, 45}, {550, 66}),   Outline::box({-550, -50}, {-530, 50}), Outline::box({-330, -50}, {-310, 50}),
    Outline::box({-120, -50}, {-100, 50}), Outline::box({95, -50}, {115, 50}),    Outline::box({300, -50}, {320, 50}),
    Outline::box({520, -50}, {540, 50}),
};
constexpr std::array kLowerLift{
    Outline::box({-550, -55}, {550, -40}),
    Outline::box({-540, -50}, {-520, 60}),
    Outline::box({-330, -50}, {-310, 60}),
    Outline::box({-120, -50}, {-100, 60}),
    Outline{{95, -50}, {115, -50}, {115, 60}, {95, 50}},
    Outline::box({310, -50}, {330, 60}),
    Outline::box({530, -50}, {550, 60}),
};

/// The conveyor that is being built.
struct Belt {
    Vec2 centre;
    double rotation;
    double scale;
    int flip;
    double speed;
    bool isLift;

    double unit() const { return level.z * scale; }
    double drive() const { return kSpeed * flip * speed; }
    Vec2 at(Vec2 place) const { return centre + (place * mirrored(unit(), flip)).rotated(rotation); }

    Object newPart(Name name, Look look, Vec2 position, Scale pictureScale) const {
        return newProp(std::move(look), position, rotation, pictureScale, {name, Tyyppi::Vehje, scale, 15, 100});
    }
};

/// Kinematic plates touch only dynamic bodies, so the sensor is one, held in place by a weld.
Object newSensor(const Belt& belt) {
    const Object end = belt.newPart("liukuhihnasensori", Shape{.size = {2, 2}}, belt.at(kSensorPlace), 1);
    end->setAlpha(0);
    end->addBody(BodyType::Dynamic, sensor(kSensor, belt.unit(), end->density));
    const Object anchor = teeAnkkuri();
    weld(anchor, end, anchor->position());
    return end;
}

/// `way` is 1 for the upper run and -1 for the lower, which is upside down and moves backward.
Object newPlate(const Belt& belt, Name name, Vec2 place, int way, Outlines outlines) {
    const Vec2 spread = Vec2{0, belt.isLift ? -way * kLiftSpread : 0}.rotated(belt.rotation);
    const Object plate = belt.newPart(name, Image(belt.isLift ? "kuvat/liukuhihna2.png" : "kuvat/liukuhihna.png"),
                                      belt.at(place) + spread, mirrored(way * belt.unit(), belt.flip));
    plate->addBody(BodyType::Kinematic, solids(outlines, belt.unit(), kPlateMaterial))
        .setVelocity(Vec2{way * belt.drive(), 0}.rotated(belt.rotation));
    return plate;
}

void rewindAt(Object end, Object upper, Object lower) {
    const auto rewind = [upper, lower, alku = upper->position(), alku2 = lower->position()] {
        upper->setPosition(alku);
        lower->setPosition(alku2);
    };
    upper->setRule([end, lower, rewind](Object self, const Contact& contact) {
        if (contact.began && contact.other == end) {
            later(kMoment, {self, lower}, rewind);
        }
    });
}

void addRoller(const Belt& belt, Vec2 place) {
    const Object roller = belt.newPart("liukuhihnaratas", Image("kuvat/liukuhihnaratas1.png"), belt.at(place),
                                       mirrored(0.9 * belt.unit(), -belt.flip));
    roller->addBody(BodyType::Kinematic, {.shape = Circle{20 * belt.unit()}, .sensor = true}).setSpin(belt.drive());
}

void addEnd(const Belt& belt, BeltEnd end, Vec2 place) {
    const auto [x, y] = belt.at(place);
    if (end == BeltEnd::Gear) {
        const Object gear = teeRatas(x, y, belt.rotation, belt.scale, belt.drive());
        gear->myName = "liukuhihnaratas2";
        gear->scaleBy(mirrored(1, -belt.flip));
    } else if (end == BeltEnd::Saw) {
        teeSirkkeli(x, y, 1.7 * belt.scale, 0.03 * belt.flip * belt.speed);
    }
}

} // namespace

void teeLiukuhihna(double x, double y, double rotation, double scale, int flip, BeltEnd start, BeltEnd finish,
                   double speed) {
    const Belt belt{{x, y}, rotation, scale, flip, speed, std::exchange(building.onNostin, false)};
    const Object end = newSensor(belt);
    for (const Vec2 place : kRollerPlaces) {
        addRoller(belt, place);
    }
    const Object upper = newPlate(belt, "liukuhihna1", {}, 1, belt.isLift ? Outlines(kUpperLift) : kUpperPlate);
    const Object lower =
        newPlate(belt, "liukuhihna2", kLowerPlace, -1, belt.isLift ? Outlines(kLowerLift) : kLowerPlate);
    rewindAt(end, upper, lower);
    addEnd(belt, start, kStartPlace);
    addEnd(belt, finish, kFinishPlace);
}

} // namespace ronkoland
