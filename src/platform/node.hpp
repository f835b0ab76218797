#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/body.hpp"
#include "platform/handle.hpp"
#include "platform/looks.hpp"
#include "platform/touch.hpp"

namespace platform {

/// One thing in the display tree: a look, a place in its parent, children, and maybe a body.
///
/// A node is owned by its parent; everyone else holds a Handle. A game may derive from it to give
/// its objects fields of their own.
class Node : public Tracked {
public:
    explicit Node(Look look = Group{});
    virtual ~Node();

    // ---- The tree. Later children are drawn in front of earlier ones.

    /// Makes a new child in front of the others.
    template <class Kind = Node>
    Handle<Kind> add(Look look, Vec2 position = {}) {
        auto child = std::make_unique<Kind>(std::move(look));
        const Handle<Kind> handle(*child);
        child->setPosition(position);
        adopt(std::move(child));
        return handle;
    }

    /// Moves a node here, in front of the others. Its own position and scale stay as they are.
    void insert(NodeHandle child);
    void toFront();
    void toBack();
    /// Takes the node, its children, their bodies and those bodies' joints out of the world.
    void remove();
    /// Removes the children, from the last to the first.
    void clear();

    NodeHandle parent() const { return _parent != nullptr ? NodeHandle(*_parent) : NodeHandle(); }
    /// A snapshot, from the back to the front, so it is safe to add and remove while walking it.
    std::vector<NodeHandle> children() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    /// The children themselves, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ownedChildren() const { return _children; }

    // ---- Placement. Writing the position or rotation moves the body too, and keeps its velocity.

    Vec2 position() const { return _position; }
    double x() const { return _position.x; }
    double y() const { return _position.y; }
    void setPosition(Vec2 position);
    void setX(double x) { setPosition({x, _position.y}); }
    void setY(double y) { setPosition({_position.x, y}); }
    void moveBy(Vec2 offset) { setPosition(_position + offset); }

    /// Degrees clockwise, never wrapped.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    /// A negative factor mirrors. Scale never affects a body.
    Vec2 scale() const { return _scale; }
    void setScale(Vec2 scale) { _scale = scale; }
    void setScale(double scale) { _scale = {scale, scale}; }
    void scaleBy(Vec2 factors) { _scale = _scale * factors; }
    void scaleBy(double factor) { _scale *= factor; }

    /// Chooses the point, in the node's own units, that its position means and that it turns and
    /// scales about. Nothing moves on the screen. Not for nodes with a body.
    void setPivot(Vec2 pivot);

    /// From the node's own units to its parent's.
    Transform transform() const;
    /// From the node's own units to the screen's design units.
    Transform screenTransform() const;
    /// What the node and its children cover, in its own units.
    Rect localBounds() const;
    /// What the node and its children cover, in the screen's design units.
    Rect screenBounds() const;

    // ---- Appearance.

    /// 0 to 1, and multiplied into the children. At 0 a node takes no touches.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    /// Multiplies a picture's colours; is the fill of a shape and the colour of a text.
    Color tint() const { return _tint; }
    void setTint(Color tint) { _tint = tint; }

    const Look& look() const { return _look; }
    /// Each is for a node with that look only.
    Sprite& sprite() { return std::get<Sprite>(_look); }
    Shape& shape() { return std::get<Shape>(_look); }
    const std::string& text() const { return std::get<Text>(_look).string; }
    void setText(std::string text) { std::get<Text>(_look).string = std::move(text); }

    // ---- Physics.

    /// Gives the node a body where it stands, in place of any that it had.
    Body& addBody(BodyType type, const Fixture& fixture) { return addBody(type, std::vector{fixture}); }
    template <class = void> // Only so that `{.sensor = true}` means the one above.
    Body& addBody(BodyType type, const std::vector<Fixture>& fixtures) {
        _body = std::make_unique<Body>(*this, type, fixtures);
        return *_body;
    }
    bool hasBody() const { return _body != nullptr; }
    Body& body() const;

    // ---- Input.

    /// Offered each touch that is within the node's bounds, or for a group within a child's.
    TouchHandler onTouch;

private:
    friend class Body;

    void adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    void expireTree();
    void collectCorners(const Transform& into, Polygon& corners) const;

    Look _look;
    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _pivot;
    double _rotation = 0;
    double _alpha = 1;
    Color _tint;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::unique_ptr<Body> _body;
};

} // namespace platform
