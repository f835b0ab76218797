#include "platform/backend/pacer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// After a stall, the time beyond this many steps is dropped rather than raced through.
constexpr double kMostStepsPerFrame = 4;
/// How far the game may run ahead of or behind its time for the sake of an even pace.
constexpr double kSlack = 0.25;

} // namespace

int Pacer::stepsFor(double elapsed) {
    _owed = std::min(_owed + elapsed, kMostStepsPerFrame);
    // Going by the frame's own length while that is near enough keeps a display's jitter from
    // showing as a skipped and then a doubled step. The difference stays owed, so no time is gained.
    const double even = std::round(elapsed);
    const bool keepsPace = even >= 1 && _owed - even > -kSlack && _owed - even < 1 + kSlack;
    const double steps = keepsPace ? even : std::max(std::floor(_owed), 0.0);
    _owed -= steps;
    return static_cast<int>(steps);
}

} // namespace platform
