/*
 * Builds a wheel on a kinematic body, which keeps its spin because collisions cannot push it.
 */
#include "objects/things/gear.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr double kPictureScale = 2.5;
constexpr double kRadius = 140;
constexpr Material kMaterial{15, 0.1, 0};
// The two crossed bars reach 230 units and the disc 140, so four paddles stick out by 90. At z 1
// and scale 0.5 that is 115, 70 and 45.
constexpr std::array kBars{
    Outline{{-230, 0}, {-220, -15}, {220, -15}, {230, 0}, {220, 15}, {-220, 15}},
    Outline{{-15, -220}, {0, -230}, {15, -220}, {15, 220}, {0, 230}, {-15, 220}},
};

} // namespace

Object teeRatas(double x, double y, double rotation, double scale, double spin) {
    const double unit = level.z * scale;
    const Object gear = newProp(Image("kuvat/liukuhihnaratas2.png"), {x, y}, rotation, kPictureScale * unit,
                                {"ratas", Tyyppi::Vehje, scale, kMaterial.density, 100});
    std::vector<Fixture> fixtures = solids(kBars, unit, kMaterial);
    fixtures.insert(fixtures.begin(), {Circle{kRadius * unit}, kMaterial});
    gear->addBody(BodyType::Kinematic, fixtures).setSpin(spin);
    return gear;
}

} // namespace ronkoland
