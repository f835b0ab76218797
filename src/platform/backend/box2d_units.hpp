#pragma once

#include <box2d/box2d.h>

#include "platform/physics.hpp"

// The border between design units in doubles and Box2D's metres in floats.

namespace platform {

inline b2Vec2 toFloats(Vec2 vector) { return {static_cast<float>(vector.x), static_cast<float>(vector.y)}; }
inline b2Vec2 toMetres(Vec2 units) { return toFloats(units / physics().scale()); }
inline float toMetres(double units) { return static_cast<float>(units / physics().scale()); }
inline Vec2 toUnits(b2Vec2 metres) { return Vec2{metres.x, metres.y} * physics().scale(); }
inline float toAngle(double degrees) { return static_cast<float>(toRadians(degrees)); }

/// Shapes that Box2D accepts and that together cover the polygon's hull: one too thin to have an
/// area is widened a little, and one with too many corners is split.
std::vector<b2PolygonShape> toPolygonShapes(const Polygon& polygon);
b2CircleShape toCircleShape(const Circle& circle);

inline Body& bodyOf(b2Body& body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<Body*>(body.GetUserData().pointer);
}
inline Body& bodyOf(b2Fixture& fixture) { return bodyOf(*fixture.GetBody()); }

} // namespace platform
