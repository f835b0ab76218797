#pragma once

#include <vector>

#include "core/game_object.hpp"

namespace ronkoland {

/// The part of a flying hero that is to be brought somewhere.
enum class Part { Body, Tip, Load };

/// The dynamic bodies that are joined to this one, however indirectly, with itself first.
std::vector<Object> assemblyOf(Object object);

/// How far an object's solid outline reaches from a point, in a direction of length 1.
double reachOf(Object object, Vec2 from, Vec2 direction);

/// A hero and all that hangs from it, measured now, as the one pendulum that the pilot flies.
struct FlightBody {
    /// `hauling` a load hinged to the world, as a swinging stand is hauled round, it counts the load's weight as
    /// its own, for it has to be lifted; otherwise such a load only holds it back.
    explicit FlightBody(Object hero, bool hauling = false);

    Vec2 position(Part part) const;
    /// Where the centre of mass is when the part hangs still at the point.
    Vec2 centreFor(Part part, Vec2 point) const { return point - down * drop(part); }
    /// How far below the centre of mass the part hangs.
    double drop(Part part) const;
    bool includes(Object object) const;

    Object hero;
    Object load; ///< What the trunk holds, if anything.
    std::vector<Object> members;
    double mass = 0;
    Vec2 centre;
    Vec2 velocity;
    Vec2 fall; ///< The acceleration, in units per second squared, if nobody steered.
    Vec2 down; ///< The way that the world's gravity points.
    /// 1 when the trunk hangs down from the body, -1 when it floats up above it, as it does in water.
    double trunkHangs = 1;
    /// Likewise for the load, from the tip of the trunk.
    double loadHangs = 1;
    Vec2 loadCentre;
    double loadRadius = 0;
    /// Something that it holds is hinged to the world, as a hatch is: it gives way less than a free load.
    bool isAnchored = false;
};

} // namespace ronkoland
