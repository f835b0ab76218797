/*
 * Builds a ball that steers gravity: a repeating timer, not the ball's movement, reads its angle
 * and passes it on, so a turn takes effect only at the next tick, up to 500 or 2000 ms later.
 */
#include "objects/things/gravity_ball.hpp"

#include "core/gravity.hpp"
#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr double kRadius = 35;
constexpr double kTickTime = 500;
constexpr double kSlowTickTime = 2000;

} // namespace

Object teeGraviPallo(double x, double y, double rotation, double scale, bool slow) {
    const double unit = level.z * scale;
    const Object ball = newObject(layers.maailmaoliot, Image("kuvat/kristallipallo2.png"), {x, y}, 0.4 * unit);
    ball->setRotation(rotation);
    ball->myName = "gravipallo";
    ball->tyyppi = Tyyppi::Esine;
    ball->maali = building.maaliksi;
    ball->skaala = scale;
    ball->palasiksi = BreakMode::LostInPlace;
    ball->density = 0.5;
    ball->lujuus = 50;
    addLooseBody(ball, {Circle{kRadius * unit}, {ball->density, 1, 0.1}});
    repeat(slow ? kSlowTickTime : kTickTime, [ball] {
        // The timer can outlast the ball, so the handle is tested at each tick.
        if (ball) {
            teeGraviKulmasta(ball->rotation(), ball);
        }
    });
    return ball;
}

} // namespace ronkoland
