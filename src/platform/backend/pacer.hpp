#pragma once

namespace platform {

/// Shares real time out among the frames as whole steps. Both are measured in steps.
class Pacer {
public:
    /// How many steps to take, now that so much more time has passed.
    int stepsFor(double elapsed);
    /// How long it is until the next step is due.
    double timeToNextStep() const { return 1 - _owed; }

private:
    double _owed = 1;
};

} // namespace platform
