#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>
#include <vector>

namespace platform {

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double toRadians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / std::numbers::pi; }

/// A point or a vector in design units: x to the right, y down.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto right, Number auto down) : x(static_cast<double>(right)), y(static_cast<double>(down)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    /// Axis by axis, as a scale is applied.
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(double factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::sqrt(x * x + y * y); }

    /// Turned clockwise on the screen.
    Vec2 rotated(double degrees) const {
        const double sine = std::sin(toRadians(degrees));
        const double cosine = std::cos(toRadians(degrees));
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double distance(Vec2 a, Vec2 b) { return (a - b).length(); }

using Polygon = std::vector<Vec2>;

/// An upright rectangle.
struct Rect {
    Vec2 topLeft;
    Vec2 size;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, size}; }
    /// The smallest rectangle that holds the points.
    static Rect enclosing(const Polygon& points);

    constexpr Vec2 centre() const { return topLeft + size / 2; }
    constexpr Vec2 bottomRight() const { return topLeft + size; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= topLeft.x && point.y >= topLeft.y && point.x <= bottomRight().x && point.y <= bottomRight().y;
    }
    /// The point of the rectangle that is nearest to `point`.
    Vec2 clamp(Vec2 point) const;
    /// Clockwise from the top left.
    Polygon corners() const;
};

/// Where one space's axes and origin lie in another.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Transform placing(Vec2 position, double degrees, Vec2 scale);

    constexpr Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {(*this)(inner.xAxis) - origin, (*this)(inner.yAxis) - origin, (*this)(inner.origin)};
    }
    /// Not finite when the transform squeezes everything flat.
    Transform inverse() const;
    /// How many times longer the more enlarged axis becomes.
    double magnification() const;
};

/// 0 to 255 a channel. Values outside that range are clamped where the colour is drawn.
struct Color {
    double r = 255;
    double g = 255;
    double b = 255;
    double a = 255;

    constexpr Color() = default;
    template <Number Alpha = int>
    constexpr Color(Number auto red, Number auto green, Number auto blue, Alpha alpha = 255)
        : r(static_cast<double>(red)), g(static_cast<double>(green)), b(static_cast<double>(blue)),
          a(static_cast<double>(alpha)) {}

    static constexpr Color grey(double level) { return {level, level, level}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// The convex hull, clockwise on the screen. Points nearer than `tolerance` to its edges are left out.
Polygon convexHull(Polygon points, double tolerance);

} // namespace platform
