/*
 * Turns constant outlines into the polygons and fixtures that bodies are built from, and holds
 * small helpers that constructors share. The plural functions call the singular ones outline by
 * outline, so an empty table gives an empty list.
 */
#include "objects/building_kit.hpp"

namespace ronkoland {

// A quarter turn if the level is turned: {60, 0} becomes {0, -60}, and the length stays the same.
Vec2 alongGravity(Vec2 uprightOffset) {
    return level.isTurned() ? Vec2{uprightOffset.y, -uprightOffset.x} : uprightOffset;
}

Polygon scaled(const Outline& outline, Scale unit) {
    Polygon polygon;
    for (const Vec2 corner : outline.corners()) {
        polygon.push_back(corner * unit);
    }
    return polygon;
}

Fixture solid(const Outline& outline, Scale unit, Material material) { return {scaled(outline, unit), material}; }

std::vector<Fixture> solids(Outlines outlines, Scale unit, Material material) {
    std::vector<Fixture> fixtures;
    for (const Outline& outline : outlines) {
        fixtures.push_back(solid(outline, unit, material));
    }
    return fixtures;
}

Fixture sensor(const Outline& outline, Scale unit, double density) { return {scaled(outline, unit), {density}, true}; }

std::vector<Fixture> sensors(Outlines outlines, Scale unit, double density) {
    std::vector<Fixture> fixtures;
    for (const Outline& outline : outlines) {
        fixtures.push_back(sensor(outline, unit, density));
    }
    return fixtures;
}

// The scale is copied at the time of the call, so the object's scale has to be set first. Clearing
// palat makes a second call replace the pieces instead of adding to them.
void makeShreddable(Object object, Outlines pieces, Scale unit) {
    object->palasiksi = BreakMode::Shred;
    object->sx = object->scale().x;
    object->sy = object->scale().y;
    object->palat.clear();
    for (const Outline& piece : pieces) {
        object->palat.push_back(scaled(piece, unit));
    }
}

bool hasKind(const char* constructor, int kind, int first, int last) {
    const bool known = kind >= first && kind <= last;
    if (!known) {
        logLine("{} has no kind {}.", constructor, kind);
    }
    return known;
}

} // namespace ronkoland
