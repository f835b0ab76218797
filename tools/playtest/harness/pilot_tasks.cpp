#include <algorithm>
#include <optional>

#include "harness/navigator.hpp"
#include "harness/pilot.hpp"

#include "core/trunk.hpp"

namespace ronkoland {
namespace {

constexpr double kPatience = 2500; // ms of pressing on a target before backing off for another try.
constexpr int kMostClaimsWithoutFlying = 100;

Vec2 towards(Vec2 offset, double speed) { return offset.length() > 0 ? offset * (speed / offset.length()) : Vec2{}; }

bool isCargo(Object object) { return object && object->maali == Objective::Deliver && !object->norsu; }

Vec2 middleOf(Object object) {
    return object->body().type() == BodyType::Dynamic ? object->body().centreOfMass() : object->position();
}

/// The goal feels only at its rim, so what is brought to it is stirred round a little.
Vec2 stirredGoal() { return level.maali->position() + Vec2{14 * level.z, 0}.rotated(now() * -0.15); }

bool isBlade(Object object) { return object->tyyppi == Tyyppi::Sirkkeli || object->tyyppi == Tyyppi::Kirveentera; }

/// The middle of the blades among these, if any.
std::optional<Vec2> bladeOf(const std::vector<Object>& parts) {
    Vec2 sum;
    int count = 0;
    for (const Object part : parts) {
        if (isBlade(part)) {
            sum = sum + middleOf(part);
            ++count;
        }
    }
    return count > 0 ? std::optional<Vec2>(sum / count) : std::nullopt;
}

} // namespace

bool isGoalOpen() { return level.maali && level.maali->vaihe == GoalPhase::Open; }

Target::Target(Object object)
    : Target(object ? std::string(object->myName.text()) : "nothing",
             [object](Object other) { return other == object; }) {}

Target::Target(Name name) : Target(std::string(name.text()), [name](Object other) { return other->myName == name; }) {}

Target objective(Objective kind) {
    return {"an objective", [kind](Object object) { return object->maali == kind && !object->norsu; }};
}

std::vector<Object> all(const Target& target) {
    std::vector<Object> found;
    for (const NodeHandle node : physics().bodies()) {
        if (const Object object = node.as<GameObject>(); object && !object->maaliin && target.fits(object)) {
            found.push_back(object);
        }
    }
    return found;
}

Object nearest(const Target& target, Vec2 point) {
    const std::vector<Object> found = all(target);
    const auto best = std::min_element(found.begin(), found.end(), [&](Object a, Object b) {
        return distance(a->position(), point) < distance(b->position(), point);
    });
    return best != found.end() ? *best : Object();
}

Object Pilot::find(const Target& target) const {
    const Object taken = _partner != nullptr ? _partner->_claimed : Object();
    return nearest({target.label, [&](Object object) { return object != taken && target.fits(object); }}, position());
}

Object Pilot::claim(const Target& target) {
    // A route that goes round and round without flying loses its level instead of hanging the test.
    if (++_claimsWithoutFlying > kMostClaimsWithoutFlying) {
        steer({});
    }
    return _claimed = find(target);
}

bool Pilot::isTouching(Object target) {
    for (const Object member : flyer().members) {
        // With a load, it is the load that is to touch.
        if ((held() && member->norsu) || (member->myName == "aisti")) {
            continue;
        }
        for (const Fixture& fixture : member->body().fixtures()) {
            std::vector<NodeHandle> near;
            if (const auto* circle = std::get_if<Circle>(&fixture.shape)) {
                near = physics().overlapping(Circle{circle->radius + 1, circle->centre});
            } else {
                near = physics().overlapping(std::get<Polygon>(fixture.shape));
            }
            if (std::find(near.begin(), near.end(), target) != near.end()) {
                return true;
            }
        }
    }
    return false;
}

/// Lines up beside the target, closes in, and backs off to try again until it is done.
void Pilot::approach(Object target, Vec2 side, const Condition& done) {
    const auto goesOn = [&] { return target && !target->maaliin && !done(); };
    const auto canAct = [&] { return held() || (hero()->karsapaa && hero()->karsapaa->kines == Grip::Free); };
    for (int attempt = 0; goesOn(); ++attempt) {
        const auto direction = [&] {
            // What can't be had from one side may be had from a little to either side of it.
            const double swing = attempt % 3 == 0 ? 0 : attempt % 3 == 1 ? 25 : -25;
            if (side != Vec2{}) {
                return (side / side.length()).rotated(swing);
            }
            // From above, so that the hanging trunk meets the target first; or, when the trunk floats up, from the
            // side that the hero is on, with the body below.
            const FlightBody body = flyer();
            const Vec2 across = Vec2{-body.down.y, body.down.x};
            const Vec2 way = body.trunkHangs > 0                               ? -body.down
                             : dot(body.centre - middleOf(target), across) > 0 ? across
                                                                               : -across;
            return way.rotated(swing);
        };
        const double slack = 16 + 14 * level.z;
        for (double nearSince = now(); goesOn();) {
            const double room = flyer().loadRadius + 22 + 22 * level.z;
            const Vec2 middle = middleOf(target) + target->body().velocity() * 0.5;
            const Vec2 beside = middle + direction() * (reachOf(target, middleOf(target), direction()) + room);
            const double speed = std::min(target->body().velocity().length(), 60.0);
            const double gap = headFor(beside);
            nearSince = gap < 4 * slack ? nearSince : now();
            if (flyer().hero && canAct() && (gap < slack + 0.5 * speed || now() - nearSince > kPatience)) {
                break;
            }
        }
        for (const double end = now() + kPatience; goesOn() && now() < end && flyer().hero && canAct();) {
            const Vec2 offset = middleOf(target) - position();
            steer(target->body().velocity() + offset * (0.45 * cruiseSpeed() / std::max(offset.length(), 20.0)));
        }
    }
}

void Pilot::grab(const Target& target, Vec2 side) {
    const auto holdsIt = [&] { return held() && flyer().includes(_claimed); };
    if (held() && target.fits(held())) {
        _claimed = _meantToHold = held();
        return;
    }
    while (const Object object = claim(target)) {
        begin(fmt::format("grabbing {} at {:.0f}, {:.0f}", object->myName.text(), object->x(), object->y()));
        _meantToHold = object;
        // Another that fits just as well will do, should the trunk meet that first.
        approach(object, side, [&] {
            if (held() && target.fits(held())) {
                _claimed = _meantToHold = held();
            }
            return holdsIt() || held() == object || !target.fits(object);
        });
        if (held() && (holdsIt() || held() == object)) {
            return;
        }
    }
}

void Pilot::release() {
    begin("letting go");
    _claimed = _meantToHold = {};
    while (held()) {
        steer({});
    }
}

void Pilot::dropAt(Vec2 point) {
    flyTo(point);
    const auto isStill = [&] { return !held() || held()->body().velocity().length() < 45 * level.z; };
    for (const double end = now() + kPatience; now() < end && !isStill();) {
        steerStraight(carriedPart(), point, cruiseSpeed());
    }
    release();
}

void Pilot::throwAt(Vec2 point) {
    begin(fmt::format("throwing at {:.0f}, {:.0f}", point.x, point.y));
    while (held()) {
        const FlightBody body = flyer();
        const Vec2 offset = point - body.loadCentre;
        const Vec2 across = offset - body.down * dot(offset, body.down);
        const Vec2 velocity = body.load->body().velocity();
        const double g = physics().gravity().length() * physics().scale();
        const double sinking = dot(velocity, body.down);
        const double fallTime =
            (std::sqrt(std::max(sinking * sinking + 2 * g * dot(offset, body.down), 0.0)) - sinking) / g;
        if (dot(velocity, across) * (fallTime + kDecisionTime / 2) >= dot(across, across)) {
            break;
        }
        steer(across * (1.3 * cruiseSpeed() / across.length()));
    }
    release();
}

/// Two loads swinging at the goal together only knock each other away.
bool Pilot::mustQueueForGoal() {
    if (_partner == nullptr || !_partner->_boundForGoal || !_partner->hero()) {
        return false;
    }
    const double mine = distance(position(), level.maali->position());
    const double theirs = distance(_partner->position(), level.maali->position());
    return mine < 120 + 200 * level.z && theirs < mine;
}

void Pilot::deliver(const Points& via) {
    const Object cargo = _claimed ? _claimed : held();
    const auto isCarrying = [&] { return isCargo(cargo) && held() && flyer().includes(cargo); };
    for (bool isFirstTry = true; isCargo(cargo); isFirstTry = false) {
        if (!isCarrying()) {
            grab(cargo);
            if (!isCarrying()) {
                break;
            }
        }
        begin(fmt::format("delivering {}", cargo->myName.text()));
        passVia(isFirstTry ? via : Points(), isCarrying);
        _boundForGoal = true;
        while (isCarrying()) {
            if (mustQueueForGoal()) {
                steer({});
            } else {
                // It is the objective itself that must touch, which need not be the load's middle.
                headFor(Part::Load, stirredGoal() + (flyer().loadCentre - middleOf(cargo)) * 0.5, true);
            }
        }
        _boundForGoal = false;
    }
    _claimed = _meantToHold = {};
}

void Pilot::fetch(const Target& target, const Points& via) {
    grab(target);
    deliver(via);
}

void Pilot::fetchAll(const Target& target, const Points& via) {
    const Target cargo{target.label, [&](Object object) { return isCargo(object) && target.fits(object); }};
    while (!isGoalOpen() && find(cargo)) {
        fetch(cargo, via);
    }
}

void Pilot::eat(const Target& target, Vec2 side) {
    _meantToHold = {};
    if (const Object food = claim(target)) {
        begin(fmt::format("eating {} at {:.0f}, {:.0f}", food->myName.text(), food->x(), food->y()));
        approach(food, side, [] { return false; });
    }
    _claimed = {};
}

void Pilot::eatAll(const Target& target) {
    while (find(target)) {
        eat(target);
    }
}

void Pilot::openHatch(const Target& handle, double degrees) {
    const Object grip = find(handle);
    if (!grip) {
        return;
    }
    const std::vector<Object> parts = assemblyOf(grip);
    const auto board = std::find_if(parts.begin(), parts.end(), [](Object part) { return part->myName == "luukku"; });
    if (board == parts.end()) {
        return;
    }
    // A hatch turns away from the side that it reaches to, round the hinge where it was built.
    const Vec2 hinge = (*board)->position();
    const double sense = (*board)->flip == 1 ? -1 : 1;
    const double shut = (*board)->rotation();
    const auto isOpen = [&] { return std::abs((*board)->rotation() - shut) >= degrees; };
    while (!isOpen()) {
        grab(grip);
        begin(fmt::format("opening the hatch at {:.0f}, {:.0f}", hinge.x, hinge.y));
        while (!isOpen() && held() == grip) {
            const Vec2 arm = middleOf(grip) - hinge;
            steer(towards(hinge + arm.rotated(sense * 30) - middleOf(grip), 0.5 * cruiseSpeed()));
        }
    }
    release();
}

void Pilot::holdAgainst(const Target& target, const Condition& done, Vec2 side) {
    const Object carried = _claimed;
    const bool wasCarrying = bool{held()};
    if (const Object object = claim(target)) {
        begin(fmt::format("pressing on {} at {:.0f}, {:.0f}", object->myName.text(), object->x(), object->y()));
        approach(object, side, [&] { return done() || (wasCarrying && !held()); });
    }
    _claimed = carried;
}

void Pilot::touch(const Target& target, Vec2 side) {
    if (const Object object = find(target)) {
        holdAgainst(
            object, [&] { return isTouching(object); }, side);
    }
}

void Pilot::haul(const Target& target, Vec2 point, const Condition& done, Vec2 side) {
    while (!done() && find(target)) {
        grab(target, side);
        begin(fmt::format("hauling towards {:.0f}, {:.0f}", point.x, point.y));
        _hauling = true;
        while (held() && !done()) {
            steerStraight(Part::Load, point, cruiseSpeed());
        }
        _hauling = false;
    }
    release();
}

void Pilot::nudge(const Target& target, Vec2 way, const Condition& done) {
    constexpr double kWalkingPace = 40; // design units a second, at a size factor of 1
    const Object object = claim(target);
    if (!object || done()) {
        return;
    }
    way = way / way.length();
    const Vec2 behind = middleOf(object) - way * (reachOf(object, middleOf(object), -way) + 20 + 60 * level.z);
    // From above, so as not to knock it on the way.
    flyTo(behind - flyer().down * (100 * level.z));
    flyTo(behind);
    begin(fmt::format("nudging {} at {:.0f}, {:.0f}", object->myName.text(), object->x(), object->y()));
    for (const double end = now() + 3 * kPatience; object && !done() && now() < end;) {
        // Level with its middle, so as to push it along rather than ride up over it.
        const Vec2 offset = middleOf(object) - position();
        const Vec2 across = offset - way * dot(offset, way);
        steer(way * (kWalkingPace * level.z) + across * 1.8);
    }
    flyStraight(behind, kPatience);
    _claimed = {};
}

bool Pilot::wield(const Target& tool) {
    const Target free{tool.label, [&](Object object) {
                          return tool.fits(object) && object != heldObject(1) && object != heldObject(2);
                      }};
    while (!held() || !tool.fits(held())) {
        const Object found = find(free);
        if (!found) {
            return false;
        }
        // From behind the handle, with the blade pointing away.
        const std::optional<Vec2> blade = bladeOf(assemblyOf(found));
        const Vec2 back = blade ? towards(middleOf(found) - *blade, 1) : Vec2{};
        grab(found, back - flyer().down * 0.4);
    }
    return true;
}

void Pilot::cutDown(const Target& targets, const Target& tool, Vec2 lure, std::optional<Vec2> watch) {
    const double pace = _pace;
    while (!isGoalOpen() && !all(targets).empty()) {
        _pace = pace;
        const Object foe = wield(tool) ? claim(targets) : Object();
        if (!foe) {
            // By default as bait out in the open, which draws the zombies out of their corners.
            begin("keeping out of the way");
            for (const double end = now() + 1000; now() < end;) {
                // Well clear of the partner's blade, wherever that goes.
                const Object theirs = _partner != nullptr ? _partner->held() : Object();
                const std::optional<Vec2> blade = theirs ? bladeOf(assemblyOf(theirs)) : std::nullopt;
                const Vec2 me = flyer().position(Part::Body);
                if (blade && distance(*blade, me) < 100 + 150 * level.z) {
                    const Rect inView{{100, 140}, {1080, 520}};
                    headFor(inView.clamp(me + towards(me - *blade, 250) - flyer().down * 100));
                } else {
                    headFor(watch.value_or(lure));
                }
            }
            continue;
        }
        begin(fmt::format("cutting down {} at {:.0f}, {:.0f}", foe->myName.text(), foe->x(), foe->y()));
        // Gently while it wields, or the blade swings back up into the trunk.
        _pace = 0.7 * pace;
        // From the open side, where the blade won't catch on the walls.
        const Vec2 open = towards(lure - middleOf(foe), 1) - flyer().down;
        const double since = now();
        holdAgainst(
            foe, [&] { return !foe || foe->maaliin || now() > since + 7000; }, open);
        // Out of reach in a corner: it will hop out after the bait.
        for (const double end = now() + 3000; foe && !foe->maaliin && now() < end && held();) {
            headFor(lure);
        }
    }
    _pace = pace;
    release();
}

void Pilot::enterGoal(const Points& via) {
    _claimed = _meantToHold = {};
    flyVia(via);
    if (!isGoalOpen()) {
        // Out of the way of whoever is still to deliver.
        const Vec2 away = position() - level.maali->position();
        const double room = 150 + 200 * level.z;
        const Rect inView{{100, 140}, {1080, 520}};
        Vec2 spot = away.length() < room ? inView.clamp(level.maali->position() - flyer().down * room) : position();
        // Bats and piranhas are dodged best with room all round.
        const auto roams = [](NodeHandle node) {
            const Object object = node.as<GameObject>();
            return object && isRoaming(object);
        };
        if (std::ranges::any_of(physics().bodies(), roams)) {
            spot = Rect{{250, 250}, {780, 300}}.clamp(spot);
        }
        begin("waiting for the goal to open");
        while (!isGoalOpen()) {
            headFor(spot);
        }
    }
    begin("entering the goal");
    while (true) {
        headFor(Part::Body, stirredGoal(), true);
    }
}

} // namespace ronkoland
