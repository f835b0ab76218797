/*
 * Builds a Box2D body for a node and carries state between the two, converting at each crossing
 * between design units with degrees and Box2D's own units. The constructor makes the shapes once,
 * at the scale the node has then. Afterwards followNode copies the node's place into the body and
 * leadNode copies the body's place back. Forces and torques wait in two slots, which applyDuePush
 * works through one per call. The constructor, setType and setFixedRotation finish with
 * ensureMass, because Box2D may reckon the mass anew in each.
 */
#include "platform/body.hpp"

#include "platform/backend/box2d_units.hpp"
#include "platform/node.hpp"

namespace platform {
namespace {

/// The outline of a node that shows nothing with a size, such as an emitter.
constexpr Vec2 kLeastOutline{10, 10};

b2BodyType toBox2d(BodyType type) {
    switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

// Must run before attach, which understands only circles and polygons. The outline is the look's
// size times the node's scale: a look of 40 by 20 at scale 2 becomes a rectangle of 80 by 40. A
// circle takes its radius from the scaled width alone.
Fixture withOwnOutline(Fixture fixture, const Node& node) {
    if (!std::holds_alternative<OwnOutline>(fixture.shape)) {
        return fixture;
    }
    const Vec2 size = sizeOf(node.look()).value_or(kLeastOutline) * node.scale();
    const auto* shape = std::get_if<Shape>(&node.look());
    if (shape != nullptr && shape->isCircle()) {
        fixture.shape = Circle{size.x / 2};
    } else {
        fixture.shape = Rect::around({}, size).corners();
    }
    return fixture;
}

/// A tiny shape far from its body's origin loses its inertia in Box2D's rounding, and Box2D aborts.
bool isTooSmallToWeigh(const b2Shape& shape) {
    b2MassData about{};
    // ComputeMass gives the inertia about the body's origin. Taking off mass times squared
    // distance leaves the inertia about the shape's own centre, and the shape is too small when
    // that is at most a hundred-thousandth of the whole. A circle of radius 0.01 m at 3 m has
    // 0.00005 of its own per kilogram against a limit of 0.00009, so it counts as too small.
    shape.ComputeMass(&about, 1);
    return about.I - about.mass * about.center.LengthSquared() <= 1e-5F * about.I;
}

void attach(b2Body& body, const Fixture& fixture, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    // With density 0 the shape still collides but adds neither mass nor inertia to the body.
    definition.density = isTooSmallToWeigh(shape) ? 0 : static_cast<float>(fixture.material.density);
    definition.friction = static_cast<float>(fixture.material.friction);
    definition.restitution = static_cast<float>(fixture.material.bounce);
    definition.isSensor = fixture.sensor;
    body.CreateFixture(&definition);
}

void attach(b2Body& body, const Fixture& fixture) {
    if (const auto* circle = std::get_if<Circle>(&fixture.shape)) {
        attach(body, fixture, toCircleShape(*circle));
        return;
    }
    // One polygon may need several Box2D shapes, and each becomes a fixture of its own, so
    // fixtures() can return more pieces than the constructor was given.
    for (const b2PolygonShape& shape : toPolygonShapes(std::get<Polygon>(fixture.shape))) {
        attach(body, fixture, shape);
    }
}

// Shapes are stored relative to the body, so each point goes through the body's present position
// and angle before it is converted to design units.
Fixture inWorld(const b2Fixture& source) {
    Fixture fixture{.material = {source.GetDensity(), source.GetFriction(), source.GetRestitution()},
                    .sensor = source.IsSensor()};
    const b2Body& body = *source.GetBody();
    if (source.GetType() == b2Shape::e_circle) {
        const auto& circle = *static_cast<const b2CircleShape*>(source.GetShape());
        fixture.shape = Circle{circle.m_radius * physics().scale(), toUnits(body.GetWorldPoint(circle.m_p))};
        return fixture;
    }
    const auto& polygon = *static_cast<const b2PolygonShape*>(source.GetShape());
    Polygon& corners = fixture.shape.emplace<Polygon>();
    for (int index = 0; index < polygon.m_count; ++index) {
        corners.push_back(toUnits(body.GetWorldPoint(polygon.m_vertices[index])));
    }
    return fixture;
}

} // namespace

Body::Body(Node& node, BodyType type, const std::vector<Fixture>& fixtures) : _node(node) {
    b2BodyDef definition;
    definition.type = toBox2d(type);
    definition.position = toMetres(node.position());
    definition.angle = toAngle(node.rotation());
    // Box2D keeps this address, so the object must not move while its body exists.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = physics().world().CreateBody(&definition);
    for (const Fixture& fixture : fixtures) {
        attach(*_body, withOwnOutline(fixture, node));
    }
    // This has to follow the loop, since attaching a fixture that has density makes Box2D
    // recompute the mass.
    ensureMass();
}

// Destroys the attached fixtures as well. The Box2D world must still exist at this point.
Body::~Body() { _body->GetWorld()->DestroyBody(_body); }

NodeHandle Body::node() const { return _node; }

/// Box2D treats a massless dynamic body as immovable, which would freeze whatever is joined to it.
void Body::ensureMass() {
    if (type() == BodyType::Dynamic && _body->GetMass() <= 0) {
        const b2MassData unit{.mass = 1, .center = {0, 0}, .I = 1};
        _body->SetMassData(&unit);
    }
}

void Body::followNode() {
    _body->SetTransform(toMetres(_node.position()), toAngle(_node.rotation()));
    // SetTransform does not wake a body, so a sleeping one would stay where it was put, without
    // falling.
    _body->SetAwake(true);
}

void Body::leadNode() {
    _node._position = toUnits(_body->GetPosition());
    _node._rotation = toDegrees(_body->GetAngle());
}

// Each push covers two calls. A force of 6 fills the slots with 6 and 6; the first call applies 6
// and leaves 6 and 0, the second applies 6 and leaves both empty. Another 6 added between the
// calls makes them 12 and 6.
void Body::applyDuePush() {
    const Push push = _pushes[0];
    // Applying a push wakes the body, so an empty one is skipped to let it fall asleep.
    if (push.force != Vec2{} || push.torque != 0) {
        // The force acts at the body's origin, so it also turns a body whose centre of mass lies
        // elsewhere.
        _body->ApplyForce(toFloats(push.force), _body->GetPosition(), true);
        _body->ApplyTorque(static_cast<float>(push.torque), true);
    }
    _pushes = {_pushes[1], Push{}};
}

BodyType Body::type() const {
    switch (_body->GetType()) {
    case b2_staticBody: return BodyType::Static;
    case b2_kinematicBody: return BodyType::Kinematic;
    case b2_dynamicBody: break;
    }
    return BodyType::Dynamic;
}

void Body::setType(BodyType type) {
    _body->SetType(toBox2d(type));
    ensureMass();
}

double Body::mass() const { return _body->GetMass(); }
Vec2 Body::centreOfMass() const { return toUnits(_body->GetWorldCenter()); }

Vec2 Body::velocity() const { return toUnits(_body->GetLinearVelocity()); }
void Body::setVelocity(Vec2 velocity) { _body->SetLinearVelocity(toMetres(velocity)); }
double Body::spin() const { return toDegrees(_body->GetAngularVelocity()); }
void Body::setSpin(double degreesPerSecond) { _body->SetAngularVelocity(toAngle(degreesPerSecond)); }

void Body::applyImpulse(Vec2 impulse) { _body->ApplyLinearImpulse(toFloats(impulse), _body->GetPosition(), true); }
void Body::applyImpulse(Vec2 impulse, Vec2 at) { _body->ApplyLinearImpulse(toFloats(impulse), toMetres(at), true); }

void Body::applyForce(Vec2 force) {
    for (Push& push : _pushes) {
        push.force += force;
    }
}

void Body::applyTorque(double torque) {
    for (Push& push : _pushes) {
        push.torque += torque;
    }
}

// Stops at the first solid fixture. A body without fixtures counts as a sensor.
bool Body::isSensor() const {
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor()) {
            return false;
        }
    }
    return true;
}

// Overwrites the flag of each fixture, so a mix of solid and sensor fixtures is not remembered.
void Body::setSensor(bool sensor) {
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        fixture->SetSensor(sensor);
    }
}

double Body::gravityScale() const { return _body->GetGravityScale(); }
void Body::setGravityScale(double scale) { _body->SetGravityScale(static_cast<float>(scale)); }
double Body::linearDamping() const { return _body->GetLinearDamping(); }
void Body::setLinearDamping(double damping) { _body->SetLinearDamping(static_cast<float>(damping)); }
double Body::angularDamping() const { return _body->GetAngularDamping(); }
void Body::setAngularDamping(double damping) { _body->SetAngularDamping(static_cast<float>(damping)); }
bool Body::hasFixedRotation() const { return _body->IsFixedRotation(); }

void Body::setFixedRotation(bool fixed) {
    // Box2D recomputes the mass from the fixtures here, which discards a unit mass set earlier.
    _body->SetFixedRotation(fixed);
    ensureMass();
}

bool Body::isSleepingAllowed() const { return _body->IsSleepingAllowed(); }
void Body::setSleepingAllowed(bool allowed) { _body->SetSleepingAllowed(allowed); }

std::vector<Fixture> Body::fixtures() const {
    std::vector<Fixture> all;
    // Box2D lists the newest first.
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        // Inserting at the front restores the order in which the fixtures were attached.
        all.insert(all.begin(), inWorld(*fixture));
    }
    return all;
}

} // namespace platform
