#pragma once

#include <optional>
#include <vector>

#include "core/prelude.hpp"

namespace ronkoland {

/// A story scene as a list of steps. A script only writes it down; the player runs it.
class Storyboard {
public:
    struct Step {
        Callback action;
        double odotus = 0;     ///< The wait before the next step, in ms.
        bool siirtyma = false; ///< The next step runs behind a fade through black.
    };

    /// Does the action, and then waits for so many ms.
    void step(double wait, Callback action = {}) { _steps.push_back({std::move(action), wait}); }
    /// The next step runs while the screen is black.
    void fadeThroughBlack() { _steps.back().siirtyma = true; }
    /// A skip jumps to the next step, in place of the last one.
    void skipToHere() { _skipTarget = stepCount() + 1; }

    /// The last step, which closes the curtain. It must work whichever steps were skipped.
    void endWithLevel(Callback action = {}) { step(0, std::move(action)); }
    /// Likewise, for a scene that leaves the chapter page in view.
    void endWithoutLevel(Callback action = {}) {
        endWithLevel(std::move(action));
        _startsLevel = false;
    }

    int stepCount() const { return static_cast<int>(_steps.size()); }
    /// Steps are numbered from 1.
    const Step& at(int number) const { return _steps.at(static_cast<std::size_t>(number - 1)); }
    /// The skip target: the step that a skip jumps to.
    int juonikohdat() const { return _skipTarget.value_or(stepCount()); }
    bool startsLevel() const { return _startsLevel; }

private:
    std::vector<Step> _steps;
    std::optional<int> _skipTarget;
    bool _startsLevel = true;
};

} // namespace ronkoland
