/*
 * Runs callbacks at times of the virtual clock. start() records a call with its due tick, and
 * fireDue() makes those whose tick has come and that have seen a physics step since they were
 * created.
 */
#include "platform/timers.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

Clock::Ticks Clock::toTicks(double ms) { return std::llround(ms * kTicksPerMs); }

Timer Timers::start(double ms, bool repeating, Callback callback) {
    // At least one tick, as a period of 0 marks a call that is made once.
    const Clock::Ticks delay = std::max<Clock::Ticks>(Clock::toTicks(ms), 1);
    ScheduledCall& call = *_calls.emplace_back(std::make_unique<ScheduledCall>());
    call._callback = std::move(callback);
    call._due = _clock.ticks() + delay;
    call._period = repeating ? delay : 0;
    call._notBeforePhysicsStep = _physicsSteps + 1;
    return call;
}

void Timers::fireDue() {
    // Listed first, because a callback may start timers and so grow _calls. Those wait for the
    // next fireDue().
    std::vector<ScheduledCall*> due;
    for (const auto& call : _calls) {
        if (call->_due <= _clock.ticks() && call->_notBeforePhysicsStep <= _physicsSteps) {
            due.push_back(call.get());
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const auto* a, const auto* b) { return a->_due < b->_due; });
    for (ScheduledCall* call : due) {
        if (!call->exists()) {
            continue;
        }
        if (call->_period == 0) {
            call->cancel();
        }
        // Counted from the due tick, not from now: with a period of 30 ticks, a call due at 30
        // that fires at 50 is next due at 60.
        call->_due += call->_period;
        call->_callback();
    }
    // Erased only now, since the list above points to these objects and a running callback lives
    // in one.
    std::erase_if(_calls, [](const auto& call) { return !call->exists(); });
}

int Timers::pendingCount() const {
    return static_cast<int>(
        std::count_if(_calls.begin(), _calls.end(), [](const auto& call) { return call->exists(); }));
}

Timer after(double ms, Callback callback) { return timers().start(ms, false, std::move(callback)); }

Timer every(double ms, Callback callback) { return timers().start(ms, true, std::move(callback)); }

void TimerGroup::cancelAll() {
    for (const Timer member : _members) {
        member.cancel();
    }
    _members.clear();
}

Timer TimerGroup::keep(Timer timer) {
    // Drops ended timers, so that a long-lived group does not pile them up.
    std::erase_if(_members, [](Timer member) { return !member; });
    return _members.emplace_back(timer);
}

} // namespace platform
