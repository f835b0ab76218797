/*
 * Measures distances and boxes, builds and inverts transforms, and finds convex hulls, with no
 * state kept between calls. A hull is chained together from sorted points in two passes and then
 * thinned, so that nearly straight runs of corners collapse into single edges. With y pointing
 * down, a positive cross product means a clockwise turn, which the hull's test relies on.
 */
#include "platform/geometry.hpp"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

double distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Equal ends would divide zero by zero, so such a segment counts as its first point. The clamp
    // keeps the nearest point between the ends.
    const double share = along == Vec2{} ? 0 : std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0);
    return distance(point, from + along * share);
}

/// Takes out the corners that lie within `tolerance` of the edge that would replace them.
void dropFlatCorners(Polygon& hull, double tolerance) {
    for (std::size_t index = 0; index < hull.size() && hull.size() > 2;) {
        const Vec2 before = hull[(index + hull.size() - 1) % hull.size()];
        if (distanceToSegment(hull[index], before, hull[(index + 1) % hull.size()]) > tolerance) {
            ++index;
        } else {
            hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(index));
            // Losing a corner changes the replacing edge of both its neighbours, so corners that
            // already passed are tested again.
            index = 0;
        }
    }
}

} // namespace

Rect Rect::enclosing(const Polygon& points) {
    if (points.empty()) {
        return {};
    }
    // Starting from a real point, not from zero, keeps the origin out of the box.
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, high - low};
}

Vec2 Rect::clamp(Vec2 point) const {
    return {std::clamp(point.x, topLeft.x, bottomRight().x), std::clamp(point.y, topLeft.y, bottomRight().y)};
}

Polygon Rect::corners() const { return {topLeft, topLeft + Vec2{size.x, 0}, bottomRight(), topLeft + Vec2{0, size.y}}; }

Transform Transform::placing(Vec2 position, double degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.rotated(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Transform Transform::inverse() const {
    const double area = cross(xAxis, yAxis);
    Transform undo{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    // The origin of `undo` is still zero here, so this call applies just the inverse axes.
    undo.origin = -undo(origin);
    return undo;
}

double Transform::magnification() const { return std::max(xAxis.length(), yAxis.length()); }

Polygon convexHull(Polygon points, double tolerance) {
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    Polygon hull;
    // The monotone chain: along the top from left to right, then back along the bottom.
    for (int side = 0; side < 2 && !points.empty(); ++side) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            // Counting from `start` keeps the second pass from eating into the first side.
            while (hull.size() >= start + 2) {
                const Vec2 before = hull[hull.size() - 2];
                // Repeated points and straight runs give 0 and are dropped: after (0,0) and (1,0),
                // the point (2,0) removes (1,0).
                if (cross(hull.back() - before, point - before) > 0) {
                    break;
                }
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // This side's last point is the first one of the next side.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    // Only now: the chain meets the points of a nearly upright edge in no useful order.
    dropFlatCorners(hull, tolerance);
    return hull;
}

} // namespace platform
