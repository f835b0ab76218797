#pragma once

#include <map>
#include <string>

#include "harness/headless_game.hpp"
#include "harness/routes.hpp"

// What is asked of every level. playtest and the tests both ask it through these.

namespace ronkoland {

struct Verdict {
    bool passed = false;
    std::string text; ///< Such as "won 41.2 of 70", or what went wrong.
    double secondsUsed = 0;
    int clock = 0;

    /// A fifth of the clock is left.
    bool hasTimeToSpare() const { return passed && secondsUsed <= 0.8 * clock; }
};

struct FlightOptions {
    int players = 1;
    int winner = 0;         ///< The player who is to win a match.
    bool impulse = false;   ///< The heroes steer by impulse, as in the levels that ask for it, whatever this one asks.
    std::string filmFolder; ///< Gets a frame a second, and a last one with the way that was flown.
    bool narrate = false;   ///< Prints what each pilot sets about, and when.
};

/// A level's settings and how many it has of each kind of object, as `playtest describe` prints them.
struct Description {
    int aika = 0;
    int aika2 = 0;
    double z = 0;
    double okulma = 0;
    int tavoite = 0;
    std::string plaani;
    std::map<std::string, int> counts;
    /// How many objectives of each class, heroes aside.
    std::map<int, int> objectives;
};

/// Each of these needs a game with nothing on its screen.
Description describe(LevelId id);
/// Left alone, nothing is won, lost, hurt or flung about in the first seconds.
Verdict tryIdle(HeadlessGame& app, LevelId id, int players);
/// The pilots win a story level.
Verdict tryFlight(HeadlessGame& app, LevelId id, const FlightOptions& options);
/// The pilots play a challenge level, and its result card names the right winner.
Verdict tryMatch(HeadlessGame& app, LevelId id, const FlightOptions& options);

/// Flies a level that is already in play, until it is won or lost.
Verdict flyRoute(HeadlessGame& app, const Route& route, const FlightOptions& options);

} // namespace ronkoland
