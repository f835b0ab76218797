/*
 * Grows water plants on a base object: each is a loose body hinged to the base near its foot, so
 * that it can sway. A cluster is one plant at the given place plus those companions in the table
 * that carry its number, all made by the same function. The base must exist first, because the
 * hinge joins the plant to it.
 */
#include "objects/things/water_plant.hpp"

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

// Covers only the lowest stretch of the plant, from y = 40 down to the height of the hinge.
constexpr Outline kStem{{-2, 40}, {2, 40}, {-5, 70}, {-9, 70}};
constexpr Material kWeed{20, 0.5, 0.1};
constexpr Vec2 kFoot{-5, 70};
constexpr double kSway = 30;

/// A smaller plant beside a cluster's first, by how it differs from that one.
struct Companion {
    int cluster;
    Vec2 offset;
    double turn;
    double size;
    int flip;
    Color shift;
};

// Cluster 1 has no row and stays a single plant; clusters 2, 3 and 4 come to two, three and four
// plants.
constexpr std::array kCompanions{
    Companion{2, {-20, 20}, -5, 0.7, -1, {-100, 20, 100}}, Companion{3, {-20, 20}, 0, 0.7, -1, {-30, 0, -50}},
    Companion{3, {20, 15}, 5, 0.85, 1, {0, -20, -30}},     Companion{4, {-30, 25}, 0, 0.5, -1, {50, 0, -100}},
    Companion{4, {-15, 20}, 0, 0.7, -1, {100, -10, -50}},  Companion{4, {20, 15}, 5, 0.85, 1, {50, 10, 100}},
};

/// From the centre to the hinge. A plant that lies about as in a turned level is hinged on its right.
Vec2 footOffset(Vec2 unit, double rotation) {
    const Vec2 upright = kFoot * unit;
    // A quarter turn of the upright offset: (-5, 70) becomes (70, 5), to the right of the centre.
    // Both limits are exclusive, and every other rotation keeps the upright offset.
    return rotation > -120 && rotation < -60 ? Vec2{upright.y, -upright.x} : upright;
}

} // namespace

Object teeVesikasvi(Object base, double x, double y, double rotation, double scale, int flip, double r, double g,
                    double b) {
    const Vec2 unit = mirrored(level.z * scale, flip);
    const Object plant = newObject(layers.taustaGroup, Image("kuvat/vesikasvi1.png"), {x, y}, unit);
    plant->myName = "taustapuska";
    plant->skaala = scale;
    plant->gravi = -0.1;
    plant->maali = building.maaliksi;
    addLooseBody(plant, solid(kStem, unit, kWeed));
    plant->setTint({r, g, b});
    plant->setRotation(rotation);
    plant->jointti = pivot(plant, base, plant->position() + footOffset(unit, rotation), -kSway, kSway);
    // Sends each new plant behind what its group already holds, so companions stand behind the
    // first plant.
    plant->toBack();
    return plant;
}

void teeVesikasvit(int kind, Object base, double x, double y, double rotation, double scale, double r, double g,
                   double b) {
    if (!hasKind("teeVesikasvit", kind, 1, 4)) {
        return;
    }
    teeVesikasvi(base, x, y, rotation, scale, 1, r, g, b);
    for (const auto& [cluster, offset, turn, size, flip, shift] : kCompanions) {
        if (cluster == kind) {
            // Turn and colour are added to the first plant's and the size multiplies its scale: in
            // cluster 4 at scale 2 the companions get 1, 1.4 and 1.7.
            teeVesikasvi(base, x + offset.x, y + offset.y, rotation + turn, scale * size, flip, r + shift.r,
                         g + shift.g, b + shift.b);
        }
    }
}

} // namespace ronkoland
