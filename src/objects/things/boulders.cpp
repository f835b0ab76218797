/*
 * Builds rocks and snowballs as props with one body each. A rock's shape number picks its picture
 * and outline from a table. A snowball also carries an impact handler, which shreds it into four
 * prepared pieces when a blow is stronger than it can bear.
 */
#include "objects/things/boulders.hpp"

#include "core/shredding.hpp"
#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

struct RockShape {
    const char* picture;
    double pictureScale;
    Outline outline; ///< Empty for the ball.
};
// Shape n is row n - 1, so the order of the rows matters.
constexpr std::array kRocks{
    RockShape{"kuvat/kivi-iso-soikea.png",
              1.2,
              {{-150, -90}, {0, -110}, {130, -40}, {180, 0}, {160, 80}, {120, 110}, {-150, 90}, {-180, 0}}},
    RockShape{"kuvat/kivi-pieni-soikea.png",
              0.8,
              {{-52.5, -35}, {0, -35}, {45.5, -14}, {63, 0}, {56, 28}, {42, 35}, {-52.5, 35}, {-63, 0}}},
    RockShape{"kuvat/kivi-iso-pyorea.png", 0.8, {}},
};
constexpr double kRockRadius = 85;

constexpr double kSnowballRadius = 47;
// Four quarters that meet at the ball's centre. The whole ball collides as a circle instead.
constexpr std::array kSnowballPieces{
    Outline{{-50, 0}, {-35, -35}, {0, -50}, {0, 0}},
    Outline{{0, 0}, {0, 50}, {-35, 35}, {-50, 0}},
    Outline{{50, 0}, {0, 0}, {0, -50}, {35, -35}},
    Outline{{0, 0}, {50, 0}, {35, 35}, {0, 50}},
};

// A snowman's head has this handler too, and the test of its break mode is what spares it. A force
// equal to the strength doesn't break a ball.
void onSnowballImpact(const Impact& impact) {
    const Object ball = impact.self.as<GameObject>();
    if (ball->palasiksi == BreakMode::Shred && impact.force > ball->lujuus) {
        silppuriin(ball);
    }
}

} // namespace

Object teeKivi(int shape, double x, double y, double rotation, double scale, bool fixed, bool light, bool heavySlick) {
    if (!hasKind("teeKivi", shape, 1, 3)) {
        return {};
    }
    const double unit = level.z * scale;
    const auto& [picture, pictureScale, outline] = kRocks.at(shape - 1);
    // Density, friction and bounce. Light and ordinary rocks grip alike and differ only in
    // density, 1 against 20.
    const Material material = heavySlick ? Material{60, 0.23, 0} : Material{light ? 1.0 : 20.0, 1, 0};
    const Object rock =
        newProp(Image(picture), {x, y}, rotation, pictureScale * unit, {"kivi", Tyyppi::Kivi, scale, material.density});
    rock->kiinni = fixed;
    rock->state<Rock>().kivenmuoto = shape;
    // An empty outline marks the ball, which gets a true circle.
    Body& body = addLooseBody(rock, outline.corners().empty() ? Fixture{Circle{kRockRadius * unit}, material}
                                                              : solid(outline, unit, material));
    if (fixed) {
        body.setType(BodyType::Static);
    }
    return rock;
}

Object teeLumipallo(double x, double y, double rotation, double scale, Object weldTo, bool snowman) {
    const double unit = level.z * scale;
    const Object ball = newProp(Image(snowman ? "kuvat/lumiukko.png" : "kuvat/lumipallo.png"), {x, y}, rotation,
                                0.5 * unit, {"lumipallo", Tyyppi::Lumipallo, scale, 3, 250});
    addLooseBody(ball, {Circle{kSnowballRadius * unit}, {ball->density, 0.5, 0}}).onImpact = onSnowballImpact;
    if (!snowman) {
        makeShreddable(ball, kSnowballPieces, unit);
        ball->palaEiTartu = true;
    }
    if (weldTo) {
        // On the level anchor the ball is welded at its own centre, on any other object at that
        // object's centre.
        weld(weldTo, ball, weldTo->myName == "ankkuri" ? ball->position() : weldTo->position());
    }
    return ball;
}

} // namespace ronkoland
