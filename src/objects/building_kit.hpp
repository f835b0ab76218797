#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "core/game_object.hpp"
#include "core/state.hpp"

// What the constructors are made with. Outlines are constant tables in an object's own units; a
// constructor scales them by its `unit`, which as a rule is the level's `z` times its scale argument.

namespace ronkoland {

/// A convex outline that can be a constant.
class Outline {
public:
    constexpr Outline() = default;
    constexpr Outline(std::initializer_list<Vec2> corners) {
        for (const Vec2 corner : corners) {
            _corners.at(_count++) = corner;
        }
    }

    /// An upright rectangle between two corners.
    static constexpr Outline box(Vec2 from, Vec2 to) { return {from, {to.x, from.y}, to, {from.x, to.y}}; }

    constexpr std::span<const Vec2> corners() const { return {_corners.data(), _count}; }

private:
    std::array<Vec2, 12> _corners{};
    std::size_t _count = 0;
};

using Outlines = std::span<const Outline>;

/// A scale on each axis. A plain number scales both alike; `mirrored(unit, flip)` makes the other kind.
struct Scale : Vec2 {
    constexpr Scale(double both) : Vec2(both, both) {}
    constexpr Scale(Vec2 each) : Vec2(each) {}
};

/// The scale of a picture or an outline that is mirrored when `flip` is -1.
constexpr Vec2 mirrored(double scale, int flip) { return {scale * flip, scale}; }

/// An offset laid out for an upright level, as it lies in the level that is being built.
Vec2 alongGravity(Vec2 uprightOffset);

Polygon scaled(const Outline& outline, Scale unit);
Fixture solid(const Outline& outline, Scale unit, Material material);
std::vector<Fixture> solids(Outlines outlines, Scale unit, Material material);
Fixture sensor(const Outline& outline, Scale unit, double density = 0);
std::vector<Fixture> sensors(Outlines outlines, Scale unit, double density = 0);

/// Gives an object a dynamic body that may sleep if the level lets new bodies sleep.
template <class Fixtures = Fixture>
Body& addLooseBody(Object object, const Fixtures& fixtures) {
    Body& body = object->addBody(BodyType::Dynamic, fixtures);
    body.setSleepingAllowed(building.nukkuminen);
    return body;
}

/// Lets the object be shredded into pieces with these outlines, drawn at the object's own scale.
void makeShreddable(Object object, Outlines pieces, Scale unit);

/// Whether `kind` is one that the constructor has. If not, says so in the log; build nothing then.
bool hasKind(const char* constructor, int kind, int first, int last);

} // namespace ronkoland
