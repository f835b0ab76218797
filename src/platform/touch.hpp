#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    bool began() const { return phase == TouchPhase::Began; }
    bool ended() const { return phase == TouchPhase::Ended; }
    /// The finger is no longer down, for whichever reason.
    bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

    int id = 0; ///< The same from a finger's first event to its last.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; ///< Design units on the screen.
    Vec2 start;    ///< Where the finger went down. Filled in on delivery.
};

/// Returns true to take the touch, false to let it on to what lies behind.
using TouchHandler = std::function<bool(const Touch&)>;

/// Queues touches and offers each to the nodes under it, front to back, until one takes it.
///
/// Nothing captures a finger: every phase is tested afresh, against bounds rather than pixels.
class Touches {
public:
    /// Until this is on, fingers that land while another is down are ignored.
    void setMultitouch(bool on) { _multitouch = on; }

    /// Delivered at the start of the next step.
    void post(int id, TouchPhase phase, Vec2 position) { _queue.push_back({id, phase, position, {}}); }
    /// Cancels every finger where it is, as when the window loses the focus.
    void cancelAll();

    void deliver(Node& root);

private:
    /// Notes where the finger is. False for an event that makes no sense, such as a lift of no finger.
    bool follow(Touch& touch);

    bool _multitouch = false;
    std::vector<Touch> _queue;
    std::map<int, Touch> _down;
};

Touches& touches();

} // namespace platform
