#pragma once

#include "harness/flight_body.hpp"

namespace ronkoland {

/// Seconds from one of the pilot's decisions to the next.
inline constexpr double kDecisionTime = 0.1;

/// The pilot's finger on the screen, and the feel for how far to drag it. It is all that the pilot
/// has to act with: nothing here but touches reaches the game.
class Hand {
public:
    explicit Hand(int player) : _player(player) {}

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
    bool _isDown = false;
    Vec2 _start;
    Vec2 _position;
    Vec2 _trim; ///< The acceleration that has had to be added for what the pilot can't see, such as a tether.
};

} // namespace ronkoland
