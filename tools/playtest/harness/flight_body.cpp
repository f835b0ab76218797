#include "harness/flight_body.hpp"

#include <algorithm>

#include "core/state.hpp"
#include "core/trunk.hpp"

namespace ronkoland {
namespace {

/// A long load swings end down, so it needs less room than its longest reach.
constexpr double kShareOfReachNeeded = 0.8;

bool contains(const std::vector<Object>& objects, Object object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

/// Whether any of them is joined to a body that doesn't move.
bool isJoinedToWorld(const std::vector<Object>& objects) {
    for (const Joint joint : physics().joints()) {
        const NodeHandle first = joint->first();
        const NodeHandle second = joint->second();
        const bool firstIn = contains(objects, first.as<GameObject>());
        const bool secondIn = contains(objects, second.as<GameObject>());
        const NodeHandle other = firstIn ? second : first;
        if (firstIn != secondIn && other && other->body().type() != BodyType::Dynamic) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<Object> assemblyOf(Object object) {
    std::vector<Object> found{object};
    const std::vector<Joint> joints = physics().joints();
    for (std::size_t index = 0; index < found.size(); ++index) {
        for (const Joint joint : joints) {
            const bool isFirst = joint->first() == found[index];
            if (!isFirst && joint->second() != found[index]) {
                continue;
            }
            const Object other = (isFirst ? joint->second() : joint->first()).as<GameObject>();
            if (other && other->body().type() == BodyType::Dynamic && !contains(found, other)) {
                found.push_back(other);
            }
        }
    }
    return found;
}

double reachOf(Object object, Vec2 from, Vec2 direction) {
    const bool isAllSensor = object->body().isSensor();
    double reach = 0;
    for (const Fixture& fixture : object->body().fixtures()) {
        if (fixture.sensor && !isAllSensor) {
            continue;
        }
        if (const auto* circle = std::get_if<Circle>(&fixture.shape)) {
            reach = std::max(reach, dot(circle->centre - from, direction) + circle->radius);
            continue;
        }
        for (const Vec2 corner : std::get<Polygon>(fixture.shape)) {
            reach = std::max(reach, dot(corner - from, direction));
        }
    }
    return reach;
}

FlightBody::FlightBody(Object theHero, bool hauling)
    : hero(theHero), load(heldObject(theHero->tupla)), members(assemblyOf(theHero)) {
    const Vec2 gravity = physics().gravity();
    down = gravity.length() > 0 ? gravity / gravity.length() : Vec2{0, 1};

    isAnchored = load && !hauling && isJoinedToWorld(members);
    std::vector<Object> carried;
    double carriedMass = 0;
    double trunkWeight = 0;
    double loadWeight = 0;
    for (const Object member : members) {
        const Body& body = member->body();
        // A load hinged to the world doesn't swing or fall with the hero: it only holds it back.
        if (!isAnchored || member == hero || member->isanta == hero) {
            mass += body.mass();
            centre += body.centreOfMass() * body.mass();
            velocity += body.velocity() * body.mass();
            fall += gravity * (physics().scale() * body.gravityScale() * body.mass());
        }
        const bool isCarried = load && member != hero && member->isanta != hero && (member == load || !body.isSensor());
        if (isCarried) {
            carried.push_back(member);
            carriedMass += body.mass();
            loadCentre += body.centreOfMass() * body.mass();
            loadWeight += body.mass() * body.gravityScale();
        }
        if (isCarried || member->isanta == hero) {
            trunkWeight += body.mass() * body.gravityScale();
        }
    }
    // Under water the steering holds up a body that sinks, while the trunk, which floats, stands up above it. (A body
    // that floats as well, as in the other chapters' pools, takes its trunk up with it.)
    trunkHangs = hero->vedessa && trunkWeight < 0 ? -1 : 1;
    loadHangs = hero->vedessa && loadWeight < 0 ? -1 : 1;
    centre = centre / mass;
    velocity = velocity / mass;
    fall = fall / mass;

    loadCentre = carriedMass > 0 ? loadCentre / carriedMass : position(Part::Tip);
    for (const Object member : carried) {
        for (int degrees = 0; degrees < 360; degrees += 45) {
            loadRadius = std::max(loadRadius, kShareOfReachNeeded * reachOf(member, loadCentre, down.rotated(degrees)));
        }
    }
}

Vec2 FlightBody::position(Part part) const {
    if (part == Part::Load) {
        return loadCentre;
    }
    return part == Part::Tip && hero->karsapaa ? hero->karsapaa->position() : hero->position();
}

double FlightBody::drop(Part part) const {
    // Measured along the chain of body, tip and load, however that is bent just now, and laid along gravity the way
    // that each link hangs when still.
    const Vec2 tip = position(Part::Tip);
    const double toTip = trunkHangs * distance(hero->position(), tip);
    const double toLoad = toTip + loadHangs * distance(tip, loadCentre);
    double centreDepth = 0;
    for (const Object member : members) {
        const bool isOwn = member == hero || member->isanta == hero || !load;
        const double depth = isOwn ? trunkHangs * distance(hero->position(), member->position()) : toLoad;
        centreDepth += member->body().mass() / mass * depth;
    }
    return (part == Part::Body ? 0 : part == Part::Tip ? toTip : toLoad) - centreDepth;
}

bool FlightBody::includes(Object object) const { return contains(members, object); }

} // namespace ronkoland
