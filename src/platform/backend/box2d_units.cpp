#include "platform/backend/box2d_units.hpp"

#include <algorithm>

namespace platform {
namespace {

/// Metres. Box2D merges corners that are nearer than half of this, and aborts if under three remain.
constexpr double kLeastWidth = b2_linearSlop;

Polygon solidHull(const Polygon& metres) {
    Polygon hull = convexHull(metres, kLeastWidth);
    if (hull.size() >= 3) {
        return hull;
    }
    Polygon widened;
    for (const Vec2 point : hull.empty() ? Polygon{metres.empty() ? Vec2{} : metres.front()} : hull) {
        const Polygon square = Rect::around(point, Vec2{4, 4} * kLeastWidth).corners();
        widened.insert(widened.end(), square.begin(), square.end());
    }
    return convexHull(widened, kLeastWidth);
}

} // namespace

std::vector<b2PolygonShape> toPolygonShapes(const Polygon& polygon) {
    Polygon metres;
    for (const Vec2 point : polygon) {
        metres.push_back(point / physics().scale());
    }
    const Polygon hull = solidHull(metres);

    // A fan about the first corner, each blade as large as Box2D allows.
    constexpr std::size_t kCornersAddedByBlade = b2_maxPolygonVertices - 2;
    std::vector<b2PolygonShape> shapes;
    for (std::size_t first = 1; first + 1 < hull.size(); first += kCornersAddedByBlade) {
        std::vector<b2Vec2> corners{toFloats(hull.front())};
        for (std::size_t index = first; index < std::min(first + kCornersAddedByBlade + 1, hull.size()); ++index) {
            corners.push_back(toFloats(hull[index]));
        }
        shapes.emplace_back().Set(corners.data(), static_cast<int>(corners.size()));
    }
    return shapes;
}

b2CircleShape toCircleShape(const Circle& circle) {
    b2CircleShape shape;
    shape.m_p = toMetres(circle.centre);
    shape.m_radius = std::max(std::abs(toMetres(circle.radius)), static_cast<float>(kLeastWidth));
    return shape;
}

} // namespace platform
