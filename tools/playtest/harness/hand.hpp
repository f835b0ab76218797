#pragma once

#include <optional>

#include "harness/flight_body.hpp"
#include "platform/random.hpp"

namespace ronkoland {

/// Seconds from one of the pilot's decisions to the next.
inline constexpr double kDecisionTime = 0.1;

/// The pilot's finger on the screen, and the feel for how far to drag it. It is all that the pilot
/// has to act with: nothing here but touches reaches the game.
class Hand {
public:
    /// The seed decides how its drags wander, as no two flights of a person's are the same.
    Hand(int player, std::uint64_t seed) : _player(player), _unsteadiness(seed * 2 + static_cast<unsigned>(player)) {}

    /// Drags so that the flyer's centre of mass comes to move at this velocity.
    void steer(const FlightBody& flyer, Vec2 velocity);
    /// Lifts the finger, without making that a tap.
    void lift();
    /// Taps, which makes the trunk let go.
    void tap();

private:
    Vec2 home(Vec2 down) const;
    Vec2 dragFor(const FlightBody& flyer, Vec2 acceleration) const;

    int _player;
    platform::Random _unsteadiness;
    bool _isDown = false;
    Vec2 _start;
    Vec2 _position;
    std::optional<Vec2> _expected; ///< The velocity that the last drag should have led to.
    double _expectedMass = 0;
    Vec2 _trim; ///< The acceleration that has had to be added for what the pilot can't see, such as a tether.
};

} // namespace ronkoland
