#pragma once

#include <array>
#include <functional>
#include <variant>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/handle.hpp"

class b2Body;

namespace platform {

class Node;
using NodeHandle = Handle<Node>;

enum class BodyType {
    Static,    ///< Never moves by itself.
    Kinematic, ///< Moves at the velocity that it is given, whatever it hits.
    Dynamic,   ///< Falls, and is pushed about.
};

struct Circle {
    double radius = 0;
    Vec2 centre;
};

/// The bounds of the node's look, at the scale that it has when it gets its body.
struct OwnOutline {};

struct Material {
    double density = 0;    ///< kg per square metre; typically 1 to 20.
    double friction = 0.2; ///< 0 is ice, 1 is rubber.
    double bounce = 0;     ///< 0 to 1.
};

/// One convex piece of a body, in design units about the node's origin. A polygon may have any
/// number of points in either winding.
struct Fixture {
    std::variant<OwnOutline, Circle, Polygon> shape;
    Material material;
    bool sensor = false; ///< Reports contacts but never collides. It still has its weight.
};

enum class ContactPhase { Began, Ended };

/// Reported once for each pair of fixtures, after the step in which it happened.
struct Collision {
    NodeHandle self;
    NodeHandle other;
    ContactPhase phase;
};

/// Reported in every step in which two solid fixtures press on each other.
struct Impact {
    NodeHandle self;
    NodeHandle other;
    double force; ///< The solver's normal impulse, in newton seconds.
};

/// A node's rigid body. Lengths and speeds are in design units and angles in degrees; impulses,
/// forces and torques are in SI units, whatever the world's scale.
class Body : public Tracked {
public:
    /// Made by Node::addBody.
    Body(Node& node, BodyType type, const std::vector<Fixture>& fixtures);
    ~Body();

    NodeHandle node() const;

    BodyType type() const;
    void setType(BodyType type);

    /// Kilograms. A dynamic body without density weighs 1.
    double mass() const;
    /// The centre of mass, in the world.
    Vec2 centreOfMass() const;

    /// Design units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees per second, clockwise.
    double spin() const;
    void setSpin(double degreesPerSecond);

    /// Newton seconds, at the node's position unless another world point is given.
    void applyImpulse(Vec2 impulse);
    void applyImpulse(Vec2 impulse, Vec2 at);
    /// Newtons at the node's position, acting for the next 1/30 s of simulation.
    void applyForce(Vec2 force);
    /// Newton metres, acting for the next 1/30 s of simulation.
    void applyTorque(double torque);

    /// True when all fixtures are sensors.
    bool isSensor() const;
    void setSensor(bool sensor);
    /// 1 falls normally, 0 floats, below 0 rises.
    double gravityScale() const;
    void setGravityScale(double scale);
    /// The share of the speed lost per second; typically 0 to 5.
    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    bool hasFixedRotation() const;
    void setFixedRotation(bool fixed);
    bool isSleepingAllowed() const;
    void setSleepingAllowed(bool allowed);

    /// The fixtures as they lie in the world now: circles and polygons.
    std::vector<Fixture> fixtures() const;

    /// Handlers run after the step, so they may change anything. Removing a body reports no end.
    std::function<void(const Collision&)> onCollision;
    std::function<void(const Impact&)> onImpact;

private:
    friend class Node;
    friend class Physics;

    struct Push {
        Vec2 force;
        double torque = 0;
    };

    void followNode();
    void leadNode();
    void applyDuePush();
    void ensureMass();

    Node& _node;
    b2Body* _body;
    std::array<Push, 2> _pushes; ///< For the next step and the one after it.
};

} // namespace platform
