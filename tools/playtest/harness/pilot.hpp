#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "harness/hand.hpp"
#include "harness/navigator.hpp"

namespace ronkoland {

using Condition = std::function<bool()>;
using Points = std::vector<Vec2>;

/// Says which object a pilot is to go for. It takes the nearest that fits and that its partner has not taken.
struct Target {
    /// This very object.
    Target(Object object);
    /// Any with this name.
    Target(Name name);
    Target(const char* name) : Target(Name::from(name)) {}
    Target(std::string description, std::function<bool(Object)> test)
        : label(std::move(description)), fits(std::move(test)) {}

    std::string label;
    std::function<bool(Object)> fits;
};

/// Any object of this objective class, heroes aside.
Target objective(Objective kind = Objective::Deliver);
/// All objects in the world that fit, and the one of them that is nearest to a point.
std::vector<Object> all(const Target& target);
Object nearest(const Target& target, Vec2 point);

bool isGoalOpen();

/// Flies one hero along a route, by touch alone and at ten decisions a second.
///
/// A route is an ordinary function of calls on its pilot, each of which returns when it is done; the
/// level's end, won or lost, ends the route wherever it is. Points are where the trunk's tip is to be
/// or, while carrying, the middle of the load. Between them the pilot finds its own way round walls
/// and dangers, unless a call says "straight". It lets go of what it grabs by accident.
class Pilot {
public:
    /// `nextDecision` returns when a tenth of a second has been played.
    /// The seed decides how unsteady its hand is.
    Pilot(int player, std::function<void()> nextDecision, std::uint64_t seed = 1)
        : _player(player), _hand(player, seed), _nextDecision(std::move(nextDecision)) {}

    // ---- Looking
    int player() const { return _player; }
    bool isAlone() const { return _partner == nullptr; }
    /// Alone, or player 1 of two: the one to do what only one needs to.
    bool leads() const { return _player == 1; }
    /// In a match: this is the player who is to win it.
    bool isToWin = true;
    Object hero() const { return level.hero(_player); }
    Object held() const;
    Vec2 position() const;
    /// The object that this pilot would go for, if any is left.
    Object find(const Target& target) const;

    // ---- Manner, from now on
    /// Times the usual speed.
    void setPace(double pace) { _pace = pace; }
    /// The way-finding no longer keeps clear of these, or does so again.
    void ignore(const Target& target) { _disregarded.push_back(target); }
    void heedAll() { _disregarded.clear(); }

    // ---- Flying
    /// Passes the points without stopping.
    void flyVia(const Points& points);
    /// Comes to rest at the point.
    void flyTo(Vec2 point);
    /// In a straight line, whatever is in the way, until there or until the time is up.
    void flyStraight(Vec2 point, double mostMs = 4000);
    void hover(double ms);
    /// Hovers where it is.
    void waitUntil(const Condition& condition);
    /// With the finger off the screen.
    void restUntil(const Condition& condition);
    void enterGoal(const Points& via = {});

    // ---- With the trunk. A `side` points from the target to where to come from; above by default.
    void grab(const Target& target, Vec2 side = {});
    void release();
    /// Brings the load to the point and lets go of it when it hangs still.
    void dropAt(Vec2 point);
    /// Swings the load towards the point, letting go as soon as it would fall on it.
    void throwAt(Vec2 point);
    /// Carries the load into the goal, picking it up again if it is dropped.
    void deliver(const Points& via = {});
    /// Grabs and delivers.
    void fetch(const Target& target, const Points& via = {});
    /// Fetches until the goal is open or nothing is left to fetch.
    void fetchAll(const Target& target = objective(), const Points& via = {});
    void eat(const Target& target, Vec2 side = {});
    void eatAll(const Target& target = objective(Objective::Destroy));
    /// Takes a hatch by its handle and swings the board round its hinge, the way that it opens, until it has
    /// turned this far; then lets go.
    void openHatch(const Target& handle = "luukkukahva", double degrees = 110);

    // ---- With a blade: a chainsaw, a moped saw, an axe
    /// Takes up a tool that nobody holds by the end away from its blade, so that the blade hangs clear of the trunk.
    /// Gives whether it holds one.
    bool wield(const Target& tool);
    /// Brings the blade of the wielded tool down on each target in turn, gently, from above and from the side of
    /// `lure`, until none is left or the goal opens; then lets go. It takes up a tool again if it drops one, and
    /// draws out one that it can't reach towards `lure`. While there is no tool left for it, it waits at `watch`, or
    /// else at `lure`, clear of its partner's blade.
    void cutDown(const Target& targets, const Target& tool, Vec2 lure, std::optional<Vec2> watch = {});

    // ---- With the whole weight
    /// Flies to `from`, then shoves straight on to `to`.
    void push(Vec2 from, Vec2 to, double mostMs = 4000);
    /// Brings the load, or else the trunk, against the target again and again until the condition holds.
    void holdAgainst(const Target& target, const Condition& done, Vec2 side = {});
    /// The same until they first touch: for a lever, a fuse or a foe.
    void touch(const Target& target, Vec2 side = {});
    /// Takes hold of the target and hauls it towards the point until the condition holds, then lets go: for a
    /// handle that turns about a pivot.
    void haul(const Target& target, Vec2 point, const Condition& done, Vec2 side = {});
    /// Leans on the target from behind and edges it along `way` at a walking pace until the condition holds, then
    /// backs off the way it came: for a ball that is to roll, not fly.
    void nudge(const Target& target, Vec2 way, const Condition& done);

    // ---- One decision each, for manoeuvres of a route's own
    /// Along the way to the point. Gives how far that still is.
    double headFor(Vec2 point, bool stopThere = true) { return headFor(carriedPart(), point, stopThere); }
    void steer(Vec2 velocity);

    /// What it is busy with, for the report of a lost level.
    const std::string& activity() const { return _activity; }
    std::function<void(const std::string&)> onActivity;
    void setPartner(Pilot& partner) { _partner = &partner; }

private:
    FlightBody flyer();
    Part carriedPart() const { return held() ? Part::Load : Part::Tip; }
    double cruiseSpeed() const;
    double headFor(Part part, Vec2 point, bool stopThere);
    void steerStraight(Part part, Vec2 point, double speed);
    void passVia(const Points& points, const Condition& goOn);
    void approach(Object target, Vec2 side, const Condition& done);
    bool isTouching(Object target);
    bool mustQueueForGoal();
    Object claim(const Target& target);
    void begin(std::string activity);

    int _player;
    Hand _hand;
    std::function<void()> _nextDecision;
    Pilot* _partner = nullptr;
    std::string _activity = "starting";
    double _pace = 1;
    std::vector<Target> _disregarded;

    Object _claimed;     ///< What it is going for, which the partner leaves alone.
    Object _meantToHold; ///< Anything else in the trunk is an accident.
    int _claimsWithoutFlying = 0;
    bool _boundForGoal = false;
    bool _hauling = false; ///< Pulling something hinged to the world round, which takes its whole weight.
    std::vector<Waypoint> _way;
    double _wayFoundAt = 0;
};

} // namespace ronkoland
