/*
 * Keeps the display tree: who owns whom, where each node lies and what it covers. Moving a node
 * detaches it from its parent's list and adopts it elsewhere, while removing it first empties all
 * handles to its subtree and then passes ownership to the display. Positions and rotations are
 * pushed on to the body, if there is one, and bounds are gathered by carrying a combined transform
 * down the tree.
 */
#include "platform/node.hpp"

#include <algorithm>

#include "platform/display.hpp"
#include "platform/log.hpp"

namespace platform {

Node::Node(Look look) : _look(std::move(look)) {}

Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    if (_parent == nullptr) {
        fatal("the root of the display tree cannot be moved or removed");
    }
    auto& siblings = _parent->_children;
    // From the back, where emptying a group finds each child at once.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& each) { return each.get() == this; });
    std::unique_ptr<Node> self = std::move(*place);
    // A reverse iterator's base lies one element further on, so stepping once first makes this
    // erase the emptied entry itself.
    siblings.erase(std::next(place).base());
    _parent = nullptr;
    return self;
}

void Node::insert(NodeHandle child) {
    if (child) {
        adopt(child->detach());
    }
}

void Node::toFront() { parent()->insert(*this); }

void Node::toBack() {
    toFront();
    auto& siblings = _parent->_children;
    // The node is last after toFront(), so this brings it to the start and keeps the others in
    // order.
    std::rotate(siblings.begin(), siblings.end() - 1, siblings.end());
}

void Node::remove() {
    // A node that has expired is already out of the tree, and detaching it again would be fatal.
    if (exists()) {
        expireTree();
        display().bury(detach());
    }
}

void Node::expireTree() {
    for (const auto& child : _children) {
        child->expireTree();
    }
    _body.reset();
    expire();
}

void Node::clear() {
    // Each removal takes the child out of this list, which is what ends the loop.
    while (!_children.empty()) {
        _children.back()->remove();
    }
}

std::vector<NodeHandle> Node::children() const {
    std::vector<NodeHandle> handles;
    handles.reserve(_children.size());
    for (const auto& child : _children) {
        handles.emplace_back(*child);
    }
    return handles;
}

void Node::setPosition(Vec2 position) {
    _position = position;
    if (_body) {
        _body->followNode();
    }
}

void Node::setRotation(double degrees) {
    _rotation = degrees;
    if (_body) {
        _body->followNode();
    }
}

void Node::setPivot(Vec2 pivot) {
    // This must come before the new pivot is stored, as transform() uses the old one. At (100,
    // 100) with scale 2 and pivot (0, 0), choosing (10, 0) moves the position to (120, 100), and
    // the picture stays put.
    _position = transform()(pivot);
    _pivot = pivot;
}

void Node::setAlpha(double alpha) { _alpha = std::clamp(alpha, 0.0, 1.0); }

Transform Node::transform() const {
    Transform placed = Transform::placing(_position, _rotation, _scale);
    // Shifts the origin so that the pivot lands exactly on the position.
    placed.origin = placed(-_pivot);
    return placed;
}

Transform Node::screenTransform() const {
    return _parent != nullptr ? _parent->screenTransform() * transform() : transform();
}

void Node::collectCorners(const Transform& into, Polygon& corners) const {
    if (const std::optional<Vec2> size = sizeOf(_look)) {
        // Corners are transformed one by one, not as a finished box, so a turned child adds no
        // more than its own extent.
        for (const Vec2 corner : Rect::around({}, *size).corners()) {
            corners.push_back(into(corner));
        }
    }
    for (const auto& child : _children) {
        child->collectCorners(into * child->transform(), corners);
    }
}

Rect Node::localBounds() const {
    Polygon corners;
    collectCorners({}, corners);
    return Rect::enclosing(corners);
}

Rect Node::screenBounds() const {
    Polygon corners;
    collectCorners(screenTransform(), corners);
    return Rect::enclosing(corners);
}

Body& Node::body() const {
    if (!_body) {
        fatal("asked for the body of a node that has none");
    }
    return *_body;
}

} // namespace platform
