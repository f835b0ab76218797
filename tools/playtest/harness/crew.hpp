#pragma once

#include <memory>
#include <vector>

#include "harness/routes.hpp"

namespace ronkoland {

/// The pilots of one flight. Each follows the route on a thread of its own, so that a route can be
/// plain calls and loops, but only ever one of them or the game runs: a flight is as repeatable as the game.
class Crew {
public:
    /// `winner` is the player who is to win a match. The seed makes the pilots' hands unsteady in its own way.
    Crew(const Route& route, int players, int winner = 0, std::uint64_t seed = 1);
    ~Crew();

    /// Lets each pilot look at the world and move its finger once.
    void decide();

    int size() const { return static_cast<int>(_seats.size()); }
    Pilot& pilot(int player);

private:
    class Seat;
    std::vector<std::unique_ptr<Seat>> _seats;
};

} // namespace ronkoland
