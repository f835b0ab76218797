/*
 * Runs each pilot's route on a thread of its own, with one thread at work at a time. decide gives
 * the seats a turn each, in player order. takeTurn wakes the pilot's thread and blocks until that
 * thread passes the turn back, by handBack or at the end of the flight.
 */
#include "harness/crew.hpp"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace ronkoland {

class Crew::Seat {
public:
    Seat(int player, Route route, std::uint64_t seed)
        : pilot(
              player, [this] { handBack(); }, seed),
          _thread([this, route = std::move(route)] { fly(route); }) {}

    ~Seat() {
        // The pilot's thread is waiting for a turn. The next one makes it see this flag and throw,
        // which unwinds the route so that the join can return.
        _isOver = true;
        takeTurn();
        _thread.join();
    }

    void takeTurn() {
        passTurn(true);
        awaitTurn(false);
    }

    Pilot pilot;

private:
    /// Thrown through the route, to end it wherever it is.
    struct FlightIsOver {};

    void fly(const Route& route) {
        try {
            awaitDecision();
            route(pilot);
            // A finished route idles here: if the thread ended, the next takeTurn would wait
            // forever.
            pilot.waitUntil([] { return false; });
        } catch (const FlightIsOver&) {
            passTurn(false);
        }
    }

    void handBack() {
        passTurn(false);
        awaitDecision();
    }

    void awaitDecision() {
        awaitTurn(true);
        if (_isOver) {
            throw FlightIsOver();
        }
    }

    void passTurn(bool toPilot) {
        const std::scoped_lock lock(_mutex);
        _isPilotsTurn = toPilot;
        _turnPassed.notify_one();
    }

    void awaitTurn(bool ofPilot) {
        std::unique_lock lock(_mutex);
        _turnPassed.wait(lock, [&] { return _isPilotsTurn == ofPilot; });
    }

    std::mutex _mutex;
    std::condition_variable _turnPassed;
    bool _isPilotsTurn = false;
    bool _isOver = false;
    // Declared last, so that the pilot, the mutex and the flags exist before the thread uses them.
    std::thread _thread;
};

Crew::Crew(const Route& route, int players, int winner, std::uint64_t seed) {
    for (int player = 1; player <= players; ++player) {
        _seats.push_back(std::make_unique<Seat>(player, route, seed));
        // The route hasn't begun, as its thread waits for the first takeTurn. With winner 0 every
        // pilot is to win.
        pilot(player).isToWin = winner == 0 || winner == player;
    }
    if (players == 2) {
        pilot(1).setPartner(pilot(2));
        pilot(2).setPartner(pilot(1));
    }
}

Crew::~Crew() = default;

void Crew::decide() {
    for (const auto& seat : _seats) {
        seat->takeTurn();
    }
}

Pilot& Crew::pilot(int player) { return _seats.at(player - 1)->pilot; }

} // namespace ronkoland
