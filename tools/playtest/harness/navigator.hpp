#pragma once

#include <vector>

#include "harness/flight_body.hpp"

namespace ronkoland {

/// Whether touching the object would hurt.
bool isDangerous(Object object);
/// A piranha's body or mouth: the whole fish turns on a moment's notice.
bool isPiranha(Object object);
/// A danger that goes where it likes, fast: a bat or a piranha.
bool isRoaming(Object object);

struct Waypoint {
    Vec2 centre;      ///< For the flight body's centre of mass.
    double clearance; ///< The least room that any part has there, in units; less near a danger.
};

/// Looks at the world as it is and finds the easiest way for the centre of mass: round walls, well
/// clear of dangers, and if possible of loose things too. The `ignored` objects are not in the way.
/// There is always an answer; where no way is open, it leads through the least of what is shut.
std::vector<Waypoint> findWay(const FlightBody& flyer, Vec2 destination, const std::vector<Object>& ignored);

} // namespace ronkoland
