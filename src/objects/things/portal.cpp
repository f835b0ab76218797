#include "objects/things/portal.hpp"

#include "core/goal.hpp"
#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr std::array kSequences{Sequence{"maali1", 1, 1, 5000}, Sequence{"maali2", 2, 1, 5000}};

/// Three small feelers that sweep round, so that what rests in the portal is touched again and again.
constexpr std::array kFeelers{
    Outline{{-30, 20}, {-20, 10}, {-20, 25}},
    Outline{{30, 20}, {20, 25}, {20, 10}},
    Outline{{-7, -30}, {7, -30}, {0, -15}},
};
constexpr double kSpin = 80;

} // namespace

void teeMaali(double x, double y, double scale) {
    const double unit = level.z * scale;
    const Object goal =
        newObject(layers.runkoGroup, Sprite("kuvat/maalianim.png", {200, 200}, kSequences), {x, y}, 0.8 * unit);
    goal->myName = "maali";
    goal->tyyppi = Tyyppi::Runko;
    goal->sensori = true;
    goal->palasiksi = BreakMode::Never;
    goal->density = 10;
    goal->skaala = scale;
    goal->addBody(BodyType::Kinematic, sensors(kFeelers, unit)).setSpin(kSpin);
    goal->setRule(onMaaliCollision);
    level.maali = goal;
}

} // namespace ronkoland
