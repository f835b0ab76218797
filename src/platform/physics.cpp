/*
 * Runs the Box2D world in fixed steps and keeps nodes, handlers and joints in line with it. step()
 * applies due pushes, simulates and then moves the nodes; contacts met on the way are only noted
 * by the listener, and deliverEvents() passes them to the handlers later, when these may change
 * the world. Joints are made through join(), which keeps a Link for each in `_links`; a Link goes
 * through its own remove() or when Box2D destroys the joint along with a body.
 */
#include "platform/physics.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/backend/box2d_units.hpp"
#include "platform/log.hpp"
#include "platform/node.hpp"
#include "platform/timers.hpp"

namespace platform {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2RevoluteJoint& asPivot(b2Joint* joint) {
    if (joint->GetType() != e_revoluteJoint) {
        fatal("only a pivot has limits or a motor");
    }
    return *static_cast<b2RevoluteJoint*>(joint);
}

/// Adds the nodes that overlap a shape given in world coordinates.
class OverlapQuery : b2QueryCallback {
public:
    // The whole query runs in here: QueryAABB calls ReportFixture for each candidate before it
    // returns, so the object is finished with once it is made and the answer is in `found`.
    OverlapQuery(const b2World& world, const b2Shape& shape, std::vector<NodeHandle>& found)
        : _shape(shape), _found(found) {
        _identity.SetIdentity();
        b2AABB bounds;
        shape.ComputeAABB(&bounds, _identity, 0);
        world.QueryAABB(this, bounds);
    }

private:
    bool ReportFixture(b2Fixture* fixture) final {
        const NodeHandle node = bodyOf(*fixture).node();
        // Box2D offers fixtures whose bounding boxes overlap, so the exact shapes are tested too.
        // A body with three fixtures can come up three times; the search keeps its node single
        // and, going first, spares the dearer test.
        if (std::find(_found.begin(), _found.end(), node) == _found.end() &&
            b2TestOverlap(&_shape, 0, fixture->GetShape(), 0, _identity, fixture->GetBody()->GetTransform())) {
            _found.push_back(node);
        }
        return true;
    }

    const b2Shape& _shape;
    std::vector<NodeHandle>& _found;
    b2Transform _identity;
};

} // namespace

/// Writes down what Box2D reports in the middle of its step, when the world must not be changed.
class Physics::Listener final : public b2ContactListener, public b2DestructionListener {
public:
    struct Event {
        Handle<Body> self;
        Handle<Body> other;
        std::variant<ContactPhase, double> phaseOrForce;
    };

    explicit Listener(Physics& owner) : _owner(owner) {}

    void BeginContact(b2Contact* contact) override { note(*contact, ContactPhase::Began); }
    void EndContact(b2Contact* contact) override { note(*contact, ContactPhase::Ended); }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        // Box2D calls this for touching contacts in step after step, so nothing is stored unless
        // one of the two bodies listens.
        if (bodyOf(*contact->GetFixtureA()).onImpact || bodyOf(*contact->GetFixtureB()).onImpact) {
            const float* forces = impulse->normalImpulses;
            note(*contact, double{*std::max_element(forces, forces + impulse->count)});
        }
    }

    // Box2D calls this for joints that go along with a destroyed body, but not for DestroyJoint(),
    // which is why Link::remove() calls forget() itself.
    void SayGoodbye(b2Joint* joint) override { _owner.forget(joint); }
    void SayGoodbye(b2Fixture*) override {}

    std::vector<Event> events;

private:
    void note(b2Contact& contact, std::variant<ContactPhase, double> what) {
        Body& first = bodyOf(*contact.GetFixtureA());
        Body& second = bodyOf(*contact.GetFixtureB());
        // Noted once from each side, so that either body's handler finds its own body as `self`.
        events.push_back({first, second, what});
        events.push_back({second, first, what});
    }

    Physics& _owner;
};

Physics::Physics() : _listener(std::make_unique<Listener>(*this)), _world(std::make_unique<b2World>(b2Vec2{0, 9.8F})) {
    _world->SetContactListener(_listener.get());
    _world->SetDestructionListener(_listener.get());
}

Physics::~Physics() = default;

void Physics::setSleeping(bool allowed) { _world->SetAllowSleeping(allowed); }

void Physics::setContinuous(bool on) { _world->SetContinuousPhysics(on); }

Vec2 Physics::gravity() const { return {_world->GetGravity().x, _world->GetGravity().y}; }

void Physics::setGravity(Vec2 gravity) { _world->SetGravity(toFloats(gravity)); }

std::vector<NodeHandle> Physics::overlapping(const Polygon& polygon) const {
    std::vector<NodeHandle> found;
    // One polygon may become several shapes. They share `found`, so a node that two of them touch
    // is still listed once.
    for (const b2PolygonShape& shape : toPolygonShapes(polygon)) {
        const OverlapQuery query(*_world, shape, found);
    }
    return found;
}

std::vector<NodeHandle> Physics::overlapping(const Circle& circle) const {
    std::vector<NodeHandle> found;
    const b2CircleShape shape = toCircleShape(circle);
    const OverlapQuery query(*_world, shape, found);
    return found;
}

std::vector<NodeHandle> Physics::bodies() const {
    std::vector<NodeHandle> nodes;
    for (b2Body* body = _world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        nodes.push_back(bodyOf(*body).node());
    }
    // Box2D puts a new body at the head of its list, so the walk above went from the newest to the
    // oldest.
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

std::vector<Joint> Physics::joints() const {
    std::vector<Joint> all;
    for (const auto& link : _links) {
        all.emplace_back(*link);
    }
    return all;
}

void Physics::step() {
    if (!_running) {
        return;
    }
    for (b2Body* body = _world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        bodyOf(*body).applyDuePush();
    }
    const auto start = std::chrono::steady_clock::now();
    _world->Step(static_cast<float>(kStepSeconds), kVelocityIterations, kPositionIterations);
    _secondsSimulating += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (b2Body* body = _world->GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody) {
            bodyOf(*body).leadNode();
        }
    }
}

void Physics::deliverEvents() {
    // The list is taken out before the loop. A handler that removes a touching body makes Box2D
    // report the end of that contact at once; the new event then goes into a fresh list for the
    // next call, not into the one being walked.
    for (const auto& [self, other, what] : std::exchange(_listener->events, {})) {
        // An earlier handler in this same loop may have removed either body.
        if (!self || !other) {
            continue;
        }
        // Each handler is called through a copy, because it may unhook itself or remove its body.
        if (const auto* phase = std::get_if<ContactPhase>(&what)) {
            if (const auto handler = self->onCollision) {
                handler({self->node(), other->node(), *phase});
            }
        } else if (const auto handler = self->onImpact) {
            handler({self->node(), other->node(), std::get<double>(what)});
        }
    }
}

template <class Definition>
Joint Physics::join(NodeHandle first, NodeHandle second, Vec2 anchor) {
    if (!first || !second || first == second || !first->hasBody() || !second->hasBody()) {
        return {};
    }
    Definition definition;
    // Initialize works out the anchors and the rest angle from where the bodies are now, so they
    // must be in place before they are joined.
    definition.Initialize(first->body()._body, second->body()._body, toMetres(anchor));
    // Each Link has its own allocation, so its address holds when `_links` grows and handles to it
    // stay good.
    Link& link = *_links.emplace_back(std::make_unique<Link>());
    link._joint = _world->CreateJoint(&definition);
    link._first = first;
    link._second = second;
    return link;
}

void Physics::forget(b2Joint* joint) {
    std::erase_if(_links, [&](const auto& link) { return link->_joint == joint; });
}

void Link::remove() {
    // Copied first, because forget() deletes this very Link; from then on no member may be
    // touched.
    b2Joint* joint = _joint;
    physics().forget(joint);
    physics().world().DestroyJoint(joint);
}

void Link::setLimits(double lower, double upper) {
    // Box2D requires the lower limit to come first, so the two are sorted: 30 and -10 give the
    // range from -10 to 30.
    asPivot(_joint).SetLimits(toAngle(std::min(lower, upper)), toAngle(std::max(lower, upper)));
    asPivot(_joint).EnableLimit(true);
}

void Link::setMotor(double degreesPerSecond, double maxTorque) {
    asPivot(_joint).SetMotorSpeed(toAngle(degreesPerSecond));
    asPivot(_joint).SetMaxMotorTorque(static_cast<float>(maxTorque));
    asPivot(_joint).EnableMotor(true);
}

Vec2 Link::anchor() const { return toUnits(_joint->GetAnchorA()); }

Joint pivot(NodeHandle first, NodeHandle second, Vec2 anchor) {
    return physics().join<b2RevoluteJointDef>(first, second, anchor);
}

Joint pivot(NodeHandle first, NodeHandle second, Vec2 anchor, double lower, double upper) {
    // The limits are set only on a joint that was made; for an empty handle there is nothing to
    // set them on.
    const Joint joint = pivot(first, second, anchor);
    if (joint) {
        joint->setLimits(lower, upper);
    }
    return joint;
}

Joint weld(NodeHandle first, NodeHandle second, Vec2 anchor) {
    return physics().join<b2WeldJointDef>(first, second, anchor);
}

} // namespace platform
