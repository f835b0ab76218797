#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/node.hpp"
#include "platform/timers.hpp"

namespace platform {

enum class Easing { Linear, InExpo, OutExpo };

/// What a tween changes, and how: `{.time = 400, .scale = Vec2{3, 3}, .alpha = 0}`.
/// What is not named is left alone.
struct Change {
    double time = 500; ///< ms
    double delay = 0;  ///< ms
    std::optional<Vec2> position;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<Vec2> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Easing easing = Easing::Linear;
    Callback onComplete;
};

class RunningTween : public Tracked {
public:
    /// Leaves the node as it is now, and makes no callback.
    void cancel() { expire(); }

private:
    friend class Tweens;
    struct Track {
        std::size_t property;
        double from;
        double to;
    };

    /// Sets the node's values for this moment, and calls back if that is the end.
    void advance(Clock::Ticks ticks);

    NodeHandle _node;
    std::vector<Track> _tracks;
    Clock::Ticks _start = 0;
    Clock::Ticks _duration = 0;
    Easing _easing = Easing::Linear;
    bool _started = false;
    Callback _onComplete;
};

/// True until the tween has ended.
using Tween = Handle<RunningTween>;

class Tweens {
public:
    enum class Direction { To, From };

    explicit Tweens(const Clock& clock) : _clock(clock) {}

    Tween start(NodeHandle node, Change change, Direction direction);
    /// Where several tweens change one value, the newest wins.
    void advance();
    int runningCount() const;

private:
    const Clock& _clock;
    std::vector<std::unique_ptr<RunningTween>> _running;
};

Tweens& tweens();

/// Moves the node from the values it has when the delay ends to exactly the given ones.
/// Removing the node ends the tween without its callback; on a missing node it does nothing.
Tween tween(NodeHandle node, Change change);

/// Puts the node at the given values at once, and moves it back to those that it has now.
Tween tweenFrom(NodeHandle node, Change change);

/// Fades the node to alpha 0 and then removes it.
Tween fadeAndRemove(NodeHandle node, double ms);

} // namespace platform
