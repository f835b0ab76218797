#include "harness/pilot.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/trunk.hpp"
#include "harness/navigator.hpp"

// How the pilot gets from one place to another. What it does there is in pilot_tasks.cpp.

namespace ronkoland {
namespace {

constexpr double kWayLifetime = 500; // ms
constexpr double kClosingRate = 1.8; // The share of the last stretch that is covered per second.
constexpr double kBraking = 0.27;    // In g.

/// The size of the hero against the distances that the pilot judges by.
double heroSize() { return 0.4 + 0.6 * level.z; }

/// The speed from which it can still slow down to `endSpeed` over the distance.
double approachSpeed(double distanceLeft, double endSpeed = 0) {
    return std::sqrt(endSpeed * endSpeed + 2 * kBraking * 9.8 * physics().scale() * distanceLeft);
}

Vec2 towards(Vec2 offset, double speed) { return offset.length() > 0 ? offset * (speed / offset.length()) : Vec2{}; }

constexpr double kThreatTime = 1.2;  // s: how far ahead a danger on the wing is watched.
constexpr double kThreatReach = 200; // Times the hero's size.

/// The way out of the path of the bats and piranhas, and of the `watched` things, that are coming at the hero, as fast
/// as they come, if any are.
std::optional<Vec2> escapeFrom(const FlightBody& body, double cruise, const std::vector<Object>& watched = {}) {
    const double reach = kThreatReach * heroSize();
    Vec2 away;
    double speed = cruise;
    for (const NodeHandle node : physics().bodies()) {
        const Object danger = node.as<GameObject>();
        if (!danger || danger->body().type() != BodyType::Dynamic || body.includes(danger) ||
            !(isRoaming(danger) || std::ranges::find(watched, danger) != watched.end())) {
            continue;
        }
        const Vec2 closing = danger->body().velocity() - body.velocity;
        // The body and the trunk can both be hurt, and the trunk hangs below the body.
        for (const Vec2 part : {body.hero->position(), body.centre}) {
            const Vec2 offset = part - danger->position();
            // When in the next moment it passes closest, and how near.
            const double when =
                std::clamp(dot(offset, closing) / std::max(dot(closing, closing), 1.0), 0.0, kThreatTime);
            const Vec2 miss = offset - closing * when;
            const bool isComing = dot(offset, closing) > 0 || offset.length() < reach / 2;
            if (isComing && miss.length() < reach) {
                const Vec2 side = miss.length() > 1 ? miss : Vec2{-closing.y, closing.x};
                away = away + towards(side, 1 - miss.length() / reach);
                speed = std::max(speed, 1.2 * danger->body().velocity().length());
            }
        }
    }
    // Not out of the world, nor into a corner where there is no more room.
    const Rect roomy{{120, 120}, {1040, 560}};
    const Vec2 inside = roomy.clamp(body.centre) - body.centre;
    if (inside.x != 0 && inside.x * away.x < 0) {
        away.x = 0;
    }
    if (inside.y != 0 && inside.y * away.y < 0) {
        away.y = 0;
    }
    if (away.length() == 0) {
        return std::nullopt;
    }
    return towards(away, std::min(speed, 2 * cruise));
}

} // namespace

Object Pilot::held() const { return heldObject(_player); }

Vec2 Pilot::position() const { return hero() ? FlightBody(hero()).position(carriedPart()) : Vec2{}; }

FlightBody Pilot::flyer() {
    // A hero that is gone, into the goal or otherwise, has nothing left to do but wait for the end.
    while (!hero() || hero()->maaliin) {
        _hand.lift();
        _claimed = {};
        _boundForGoal = false;
        _nextDecision();
    }
    return FlightBody(hero(), _hauling);
}

void Pilot::begin(std::string activity) {
    _activity = std::move(activity);
    _way.clear();
    if (onActivity) {
        onActivity(_activity);
    }
}

double Pilot::cruiseSpeed() const { return (110 + 170 * level.z) * _pace; }

void Pilot::steer(Vec2 velocity) {
    _claimsWithoutFlying = 0;
    const FlightBody body = flyer();
    const bool holdsByAccident = body.load && !(_meantToHold && body.includes(_meantToHold));
    // A grip outlasts a load that was destroyed in it, and has to be let go of all the same.
    const bool holdsNothing = !body.load && hero()->karsapaa && hero()->karsapaa->kines == Grip::Holding;
    if (holdsByAccident || holdsNothing) {
        _hand.tap();
    } else {
        _hand.steer(body, velocity);
    }
    _nextDecision();
}

void Pilot::steerStraight(Part part, Vec2 point, double speed) {
    const FlightBody body = flyer();
    const Vec2 offset = body.centreFor(part, point) - body.centre;
    steer(towards(offset, std::min({speed, approachSpeed(offset.length()), offset.length() * kClosingRate})));
}

double Pilot::headFor(Part part, Vec2 point, bool stopThere) {
    const FlightBody body = flyer();
    const Vec2 destination = body.centreFor(part, point);
    if (_way.empty() || now() - _wayFoundAt >= kWayLifetime || distance(_way.back().centre, destination) > 40) {
        std::vector<Object> ignored = _claimed ? assemblyOf(_claimed) : std::vector<Object>();
        for (const Target& target : _disregarded) {
            const std::vector<Object> more = all(target);
            ignored.insert(ignored.end(), more.begin(), more.end());
        }
        _way = findWay(body, destination, ignored);
        _wayFoundAt = now();
    }
    _way.back().centre = destination;
    const auto isNearer = [&](const Waypoint& a, const Waypoint& b) {
        return distance(a.centre, body.centre) < distance(b.centre, body.centre);
    };
    _way.erase(_way.begin(), std::min_element(_way.begin(), _way.end(), isNearer));

    // Aim a little ahead, and be slow enough for every narrow place, bend and stop that is coming.
    const double lookAhead = 22 + 0.28 * body.velocity.length();
    Vec2 aim = destination;
    Vec2 previous = body.centre;
    double along = 0;
    double speed = cruiseSpeed();
    for (const auto& [centre, clearance] : _way) {
        const bool isFirstBeyond = along < lookAhead;
        along += distance(std::exchange(previous, centre), centre);
        aim = isFirstBeyond ? centre : aim;
        const double roomy = std::clamp(0.4 + clearance / (70 * heroSize()), 0.4, 1.0);
        const Vec2 heading = towards(aim - body.centre, 1);
        const double straight = along > lookAhead ? std::max(dot(heading, towards(centre - aim, 1)), 0.0) : 1;
        const double allowed = cruiseSpeed() * std::min(roomy, centre == aim ? 1 : 0.4 + 0.6 * straight * straight);
        speed = std::min(speed, approachSpeed(std::max(along - lookAhead, 0.0), allowed));
    }
    if (stopThere) {
        speed = std::min({speed, approachSpeed(along), along * kClosingRate});
    }
    if (const auto escape = escapeFrom(body, cruiseSpeed())) {
        // Out of their way first, as a player would.
        steer(*escape);
        return distance(body.centre, destination);
    }
    steer(towards(aim - body.centre, speed));
    return distance(body.centre, destination);
}

void Pilot::passVia(const Points& points, const Condition& goOn) {
    for (const Vec2 point : points) {
        while (goOn() && headFor(point, false) > 40 * heroSize()) {
        }
    }
}

void Pilot::flyVia(const Points& points) {
    for (const Vec2 point : points) {
        begin(fmt::format("flying via {:.0f}, {:.0f}", point.x, point.y));
        passVia({point}, [] { return true; });
    }
}

void Pilot::flyTo(Vec2 point) {
    begin(fmt::format("flying to {:.0f}, {:.0f}", point.x, point.y));
    // Less and less exact the longer it has been near, so that a point just inside a wall is no trap.
    for (double slack = 18 * heroSize();;) {
        const double gap = headFor(point);
        if (gap <= slack && flyer().velocity.length() <= 3.3 * slack) {
            return;
        }
        slack += gap < 80 ? 0.5 : 0;
    }
}

void Pilot::flyStraight(Vec2 point, double mostMs) {
    begin(fmt::format("flying straight to {:.0f}, {:.0f}", point.x, point.y));
    for (const double end = now() + mostMs; now() < end;) {
        const FlightBody body = flyer();
        const Vec2 offset = body.centreFor(carriedPart(), point) - body.centre;
        if (offset.length() < 20 * heroSize()) {
            return;
        }
        steer(towards(offset, cruiseSpeed()));
    }
}

void Pilot::hover(double ms) {
    waitUntil([end = now() + ms] { return now() >= end; });
}

void Pilot::waitUntil(const Condition& condition) {
    begin("waiting");
    for (const Vec2 spot = flyer().position(Part::Body); !condition();) {
        // Out of the way of a bat or a piranha that comes by, or of a biting load that the partner swings past, and
        // back again.
        std::vector<Object> swung;
        if (const Object load = _partner ? _partner->held() : Object()) {
            std::ranges::copy_if(assemblyOf(load), std::back_inserter(swung), isDangerous);
        }
        if (const auto escape = escapeFrom(flyer(), cruiseSpeed(), swung)) {
            steer(*escape);
        } else {
            steerStraight(Part::Body, spot, cruiseSpeed());
        }
    }
}

void Pilot::restUntil(const Condition& condition) {
    begin("resting");
    _hand.lift();
    while (!condition()) {
        _nextDecision();
    }
}

void Pilot::push(Vec2 from, Vec2 to, double mostMs) {
    flyTo(from);
    flyStraight(to, mostMs);
}

} // namespace ronkoland
