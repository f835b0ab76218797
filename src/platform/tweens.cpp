/*
 * Moves node properties over virtual time. start() turns a Change into one Track for each property
 * that it names, using the kProperties table, and advance() then writes an eased value between the
 * track's two ends. A tween ends when its time is up, when it is cancelled or when its node is
 * gone; only the first of these makes the callback.
 */
#include "platform/tweens.hpp"

#include <algorithm>
#include <array>

namespace platform {
namespace {

struct Property {
    std::optional<double> (*wanted)(const Change&);
    double (*read)(const Node&);
    void (*write)(Node&, double);
};

// A single axis beats the pair: with position {10, 20} and x 5, x goes to 5 and y to 20.
std::optional<double> axis(const std::optional<double>& alone, const std::optional<Vec2>& pair, double Vec2::*which) {
    return pair && !alone ? (*pair).*which : alone;
}

// Track::property is an index into this table. Each scale entry writes one axis and passes the
// other back as it stands, so that separate tweens can run the two axes.
constexpr std::array<Property, 6> kProperties{{
    {[](const Change& c) { return axis(c.x, c.position, &Vec2::x); }, [](const Node& n) { return n.x(); },
     [](Node& n, double value) { n.setX(value); }},
    {[](const Change& c) { return axis(c.y, c.position, &Vec2::y); }, [](const Node& n) { return n.y(); },
     [](Node& n, double value) { n.setY(value); }},
    {[](const Change& c) { return axis(c.xScale, c.scale, &Vec2::x); }, [](const Node& n) { return n.scale().x; },
     [](Node& n, double value) { n.setScale(Vec2(value, n.scale().y)); }},
    {[](const Change& c) { return axis(c.yScale, c.scale, &Vec2::y); }, [](const Node& n) { return n.scale().y; },
     [](Node& n, double value) { n.setScale(Vec2(n.scale().x, value)); }},
    {[](const Change& c) { return c.rotation; }, [](const Node& n) { return n.rotation(); },
     [](Node& n, double value) { n.setRotation(value); }},
    {[](const Change& c) { return c.alpha; }, [](const Node& n) { return n.alpha(); },
     [](Node& n, double value) { n.setAlpha(value); }},
}};

/// Doubles ten times on its way from exactly 0 to exactly 1.
double exponentialRise(double progress) { return (std::exp2(10 * progress) - 1) / 1023; }

// Halfway, InExpo gives (2^5 - 1) / 1023, about 0.03, and OutExpo mirrors it with about 0.97.
double ease(Easing easing, double progress) {
    switch (easing) {
    case Easing::InExpo: return exponentialRise(progress);
    case Easing::OutExpo: return 1 - exponentialRise(1 - progress);
    case Easing::Linear: break;
    }
    return progress;
}

} // namespace

void RunningTween::advance(Clock::Ticks ticks) {
    if (!_node) {
        expire();
    }
    if (!exists() || ticks < _start) {
        return;
    }
    // A duration of 0 counts as ended as soon as the delay is over, so the division below is never
    // by 0.
    const bool ended = ticks >= _start + _duration;
    const double progress =
        ended ? 1 : ease(_easing, static_cast<double>(ticks - _start) / static_cast<double>(_duration));
    for (Track& track : _tracks) {
        const Property& property = kProperties[track.property];
        if (!_started) {
            // Read only once the delay is over, so that the motion sets out from wherever the node
            // has got to meanwhile.
            track.from = property.read(*_node);
        }
        property.write(*_node, std::lerp(track.from, track.to, progress));
    }
    _started = true;
    if (ended) {
        // Expired first, so that the callback already finds its own tween ended.
        expire();
        if (_onComplete) {
            _onComplete();
        }
    }
}

Tween Tweens::start(NodeHandle node, Change change, Direction direction) {
    if (!node) {
        return {};
    }
    RunningTween& running = *_running.emplace_back(std::make_unique<RunningTween>());
    for (std::size_t index = 0; index < kProperties.size(); ++index) {
        const Property& property = kProperties[index];
        const std::optional<double> wanted = property.wanted(change);
        if (!wanted) {
            continue;
        }
        const double current = property.read(*node);
        if (direction == Direction::To) {
            running._tracks.push_back({index, current, *wanted});
        } else {
            // The start value is written at once, even with a delay, and the tween leads back to
            // what was read just before.
            running._tracks.push_back({index, *wanted, current});
            property.write(*node, *wanted);
        }
    }
    running._node = node;
    running._start = _clock.ticks() + Clock::toTicks(change.delay);
    running._duration = Clock::toTicks(change.time);
    running._easing = change.easing;
    // Marks the tracks' start values as final. Without it, the first advance() after the delay
    // would replace them with the node's current ones.
    running._started = direction == Direction::From || change.delay <= 0;
    running._onComplete = std::move(change.onComplete);
    return running;
}

void Tweens::advance() {
    // By index and only so far, because callbacks start new tweens.
    for (std::size_t index = 0, count = _running.size(); index < count; ++index) {
        _running[index]->advance(_clock.ticks());
    }
    // Erased after the loop, because erasing inside it would shift the indexes.
    std::erase_if(_running, [](const auto& running) { return !running->exists(); });
}

int Tweens::runningCount() const {
    // A tween whose node is gone expires only at the next advance(), so the node is checked here
    // as well.
    const auto isRunning = [](const auto& running) { return running->exists() && running->_node; };
    return static_cast<int>(std::count_if(_running.begin(), _running.end(), isRunning));
}

Tween tween(NodeHandle node, Change change) { return tweens().start(node, std::move(change), Tweens::Direction::To); }

Tween tweenFrom(NodeHandle node, Change change) {
    return tweens().start(node, std::move(change), Tweens::Direction::From);
}

Tween fadeAndRemove(NodeHandle node, double ms) {
    // A cancelled fade makes no callback, so the node then stays.
    return tween(node, {.time = ms, .alpha = 0, .onComplete = [node] { node.remove(); }});
}

} // namespace platform
