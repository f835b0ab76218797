/*
 * Turns queued touches into calls of node handlers. deliver() passes each touch through follow(),
 * which keeps the fingers that are down in _down and rejects events that do not fit. offer() then
 * tries the handlers under the point until one returns true.
 */
#include "platform/touch.hpp"

#include <utility>

#include "platform/node.hpp"

namespace platform {
namespace {

/// Lists the nodes with a handler that the point hits, front to back, a group after its children.
bool collectHits(Node& node, Vec2 inParent, std::vector<NodeHandle>& hits) {
    // A scale of 0 has no inverse to map the point with. Returning here also keeps touches from
    // the children.
    if (node.alpha() <= 0 || node.scale().x == 0 || node.scale().y == 0) {
        return false;
    }
    const Vec2 point = node.transform().inverse()(inParent);
    bool hit = false;
    const auto& children = node.ownedChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The call stands first: with hit on the left, || would skip the siblings behind as soon
        // as one was hit.
        hit = collectHits(**child, point, hits) || hit;
    }
    if (!hit) {
        const std::optional<Vec2> size = sizeOf(node.look());
        hit = size && Rect::around({}, *size).contains(point);
    }
    if (hit && node.onTouch) {
        hits.emplace_back(node);
    }
    return hit;
}

void offer(Node& root, const Touch& touch) {
    std::vector<NodeHandle> hits;
    collectHits(root, touch.position, hits);
    // Handles, because a handler may remove nodes that come later in the list.
    for (const NodeHandle node : hits) {
        // A copy, because a handler may unhook itself.
        const TouchHandler handler = node ? node->onTouch : nullptr;
        if (handler && handler(touch)) {
            return;
        }
    }
}

} // namespace

void Touches::cancelAll() {
    std::map<int, Vec2> fingers;
    for (const auto& [id, touch] : _down) {
        fingers[id] = touch.position;
    }
    for (const Touch& touch : _queue) {
        fingers[touch.id] = touch.position;
    }
    // Posted from a map of their own, since post() grows _queue. Queued positions overwrite older
    // ones there, so each finger gets one cancel, at its newest place.
    for (const auto& [id, position] : fingers) {
        post(id, TouchPhase::Cancelled, position);
    }
}

bool Touches::follow(Touch& touch) {
    const auto known = _down.find(touch.id);
    if (touch.began()) {
        touch.start = touch.position;
        // A finger refused here is not in _down, so its moves and its lift are dropped as well.
        return (_multitouch || _down.empty()) && _down.emplace(touch.id, touch).second;
    }
    if (known == _down.end()) {
        return false;
    }
    touch.start = known->second.start;
    known->second = touch;
    if (touch.lifted()) {
        _down.erase(known);
    }
    return true;
}

void Touches::deliver(Node& root) {
    // The queue is emptied first, so touches that handlers post wait for the next deliver().
    for (Touch& touch : std::exchange(_queue, {})) {
        if (follow(touch)) {
            offer(root, touch);
        }
    }
}

} // namespace platform
