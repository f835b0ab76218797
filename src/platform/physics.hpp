#pragma once

#include <memory>
#include <vector>

#include "platform/body.hpp"

class b2Joint;
class b2World;
struct b2JointDef;

namespace platform {

/// Holds two bodies together until it, or either of them, is removed. They don't collide meanwhile.
class Link : public Tracked {
public:
    void remove();

    /// For a pivot: how far the second body may turn from where it was against the first, in degrees.
    void setLimits(double lower, double upper);
    /// For a pivot: turns it at so many degrees per second with at most `maxTorque` newton metres.
    void setMotor(double degreesPerSecond, double maxTorque);

    NodeHandle first() const { return _first; }
    NodeHandle second() const { return _second; }
    /// Where the joint is on the first body, in the world.
    Vec2 anchor() const;

private:
    friend class Physics;

    b2Joint* _joint = nullptr;
    NodeHandle _first;
    NodeHandle _second;
};

using Joint = Handle<Link>;

enum class DrawMode {
    Normal, ///< The pictures.
    Hybrid, ///< The bodies' outlines over the pictures.
    Debug,  ///< The outlines alone.
};

/// The one physics world. It starts paused.
class Physics {
public:
    Physics();
    ~Physics();

    void start() { _running = true; }
    void pause() { _running = false; }
    bool isRunning() const { return _running; }

    /// Whether any body may fall asleep, and whether fast ones are swept for what they pass through.
    void setSleeping(bool allowed);
    void setContinuous(bool on);

    /// Metres per second squared.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// Design units to a metre, 30 at first. Set it before making the bodies that it is meant for.
    double scale() const { return _scale; }
    void setScale(double unitsPerMetre) { _scale = unitsPerMetre; }

    DrawMode drawMode = DrawMode::Normal;

    /// The nodes that have a fixture, sensor or not, overlapping the shape; each once. A polygon of
    /// two points is a thin line.
    std::vector<NodeHandle> overlapping(const Polygon& polygon) const;
    std::vector<NodeHandle> overlapping(const Circle& circle) const;

    /// Every node that has a body, and every joint; the oldest first.
    std::vector<NodeHandle> bodies() const;
    std::vector<Joint> joints() const;

    /// Simulates one step, unless paused, and moves the nodes with their bodies.
    void step();
    /// Calls the handlers for what happened since the last call.
    void deliverEvents();
    /// Real seconds spent inside the physics library's step so far.
    double secondsSimulating() const { return _secondsSimulating; }

private:
    friend class Body;
    friend class Link;
    friend Joint pivot(NodeHandle, NodeHandle, Vec2);
    friend Joint weld(NodeHandle, NodeHandle, Vec2);
    class Listener;

    b2World& world() { return *_world; }
    template <class Definition>
    Joint join(NodeHandle first, NodeHandle second, Vec2 anchor);
    void forget(b2Joint* joint);

    std::unique_ptr<Listener> _listener;
    std::unique_ptr<b2World> _world;
    std::vector<std::unique_ptr<Link>> _links;
    double _scale = 30;
    double _secondsSimulating = 0;
    bool _running = false;
};

Physics& physics();

/// A hinge at a world point. Gives an empty handle unless there are two different bodies to join.
Joint pivot(NodeHandle first, NodeHandle second, Vec2 anchor);
/// A hinge that turns only from `lower` to `upper` degrees.
Joint pivot(NodeHandle first, NodeHandle second, Vec2 anchor, double lower, double upper);
/// A rigid joint at a world point.
Joint weld(NodeHandle first, NodeHandle second, Vec2 anchor);

} // namespace platform
