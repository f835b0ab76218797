#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/handle.hpp"

namespace platform {

using Callback = std::function<void()>;

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

/// The virtual clock. It moves only when the engine steps, however long that takes in real time.
class Clock {
public:
    /// Thirds of a millisecond, in which both steps and milliseconds are whole.
    using Ticks = std::int64_t;
    static constexpr Ticks kTicksPerMs = 3;
    static Ticks toTicks(double ms);

    Ticks ticks() const { return _ticks; }
    double ms() const { return static_cast<double>(_ticks) / kTicksPerMs; }
    void advance() { _ticks += 1000 * kTicksPerMs / kStepsPerSecond; }

private:
    Ticks _ticks = 0;
};

/// Milliseconds of game time since the start.
double now();

class ScheduledCall : public Tracked {
public:
    void cancel() { expire(); }

private:
    friend class Timers;
    Callback _callback;
    Clock::Ticks _due = 0;
    Clock::Ticks _period = 0; ///< 0 for a call that is made once.
    std::int64_t _notBeforePhysicsStep = 0;
};

/// True while the timer is still to fire; a one-shot timer is already empty inside its own callback.
using Timer = Handle<ScheduledCall>;

class Timers {
public:
    explicit Timers(const Clock& clock) : _clock(clock) {}

    Timer start(double ms, bool repeating, Callback callback);

    /// Fires the timers that are due: the longest due first, then the oldest first.
    void fireDue();
    /// A timer waits for one of these after its creation, even while the physics is paused.
    void notePhysicsStep() { ++_physicsSteps; }

    int pendingCount() const;

private:
    const Clock& _clock;
    std::vector<std::unique_ptr<ScheduledCall>> _calls;
    std::int64_t _physicsSteps = 0;
};

Timers& timers();

/// Calls back once, `ms` from now, and never before a physics step has run: a body that is removed
/// "10 ms later" is always seen by one.
Timer after(double ms, Callback callback);

/// Calls back every `ms`, without drift, until cancelled.
Timer every(double ms, Callback callback);

/// Timers that end together, such as those of one screen. Destroying the group cancels them.
class TimerGroup {
public:
    TimerGroup() = default;
    TimerGroup(const TimerGroup&) = delete;
    TimerGroup& operator=(const TimerGroup&) = delete;
    ~TimerGroup() { cancelAll(); }

    Timer after(double ms, Callback callback) { return keep(platform::after(ms, std::move(callback))); }
    Timer every(double ms, Callback callback) { return keep(platform::every(ms, std::move(callback))); }
    void cancelAll();

private:
    Timer keep(Timer timer);

    std::vector<Timer> _members;
};

} // namespace platform
