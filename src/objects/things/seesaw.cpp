/*
 * Builds a seesaw from a static fulcrum and a loose plank, then hinges the two together. Both
 * bodies must exist before the pivot is made, and the fulcrum keeps the joint. The plank stores
 * the arguments that shaped it.
 */
#include "objects/things/seesaw.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr Outline kBoard = Outline::box({-290, -5}, {290, 23});
constexpr Outline kMiddleStop{{70, -5}, {90, -25}, {110, -5}};
constexpr std::array kOneStop{kBoard, kMiddleStop};
constexpr std::array kTwoStops{kBoard, Outline{{-285, -5}, {-265, -25}, {-245, -5}},
                               Outline{{245, -5}, {265, -25}, {285, -5}}};
constexpr std::array kBare{kBoard};
// In the order of the plank kinds, looked up by plankKind - 1.
constexpr std::array<Outlines, 3> kPlanks{kOneStop, kTwoStops, kBare};

struct Fulcrum {
    Outline outline;
    double drop; ///< Below the plank's centre.
};
constexpr std::array kFulcrums{
    Fulcrum{{{0, -40}, {65, 35}, {-65, 35}}, 50},
    Fulcrum{{{0, -60}, {25, 60}, {-25, 60}}, 70},
};
/// How far under the plank's centre line it turns.
constexpr double kPivotDrop = 10;

} // namespace

void teeKiikku(int plankKind, int fulcrumKind, double dx, double dy, double x, double y, double rotation, double scale,
               int flip, bool heavy, bool medium, bool slick) {
    if (!hasKind("teeKiikku", plankKind, 1, 3) || !hasKind("teeKiikku's fulcrum", fulcrumKind, 1, 2)) {
        return;
    }
    const double unit = level.z * scale;
    const Fulcrum& shape = kFulcrums.at(fulcrumKind - 1);
    const Object fulcrum = newProp(Image(fmt::format("kuvat/kiikku-kolmio-{}.png", fulcrumKind)),
                                   Vec2{x, y} + Vec2{dx, shape.drop + dy} * unit, rotation, mirrored(unit, flip),
                                   {"kiikkukolmio", Tyyppi::None, scale, 100, 100});
    fulcrum->palasiksi = BreakMode::CutLoose;
    // Not mirrored like the picture, as both fulcrum outlines are symmetrical.
    fulcrum->addBody(BodyType::Static, solid(shape.outline, unit, {fulcrum->density, 0.7, 0.1}));

    // `heavy` wins when both flags are set.
    const double density = heavy ? 200 : medium ? 20 : 6;
    const Object plank = newProp(Image(fmt::format("kuvat/kiikku-lauta-{}.png", plankKind)), {x, y}, rotation,
                                 mirrored(unit, flip), {"kiikkulauta", Tyyppi::None, scale, density, 100});
    plank->flip = flip;
    plank->state<Seesaw>() = {plankKind, fulcrumKind, dx, dy};
    addLooseBody(plank, solids(kPlanks.at(plankKind - 1), mirrored(unit, flip), {density, slick ? 0 : 0.3, 0.1}));

    // The hinge is level with the fulcrum along the plank and 10 units under the plank's centre
    // line. Along the plank means x at rotation 0 and y at -90, so `dx` shifts the hinge in the
    // first case and `dy` in the second. For an upright seesaw at y 300 and unit 1 the hinge is at
    // y 310.
    if (rotation == 0) {
        fulcrum->jointti = pivot(fulcrum, plank, {fulcrum->x(), y + kPivotDrop * unit});
    } else if (rotation == -90) {
        fulcrum->jointti = pivot(fulcrum, plank, {x + kPivotDrop * unit, fulcrum->y()});
    }
}

} // namespace ronkoland
