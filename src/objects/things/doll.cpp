/*
 * Builds a floating doll whose movement is passed on to another object as impulses. teeVoodooNukke
 * takes the outlines from a table, gives the doll a weightless body, links doll and target to each
 * other and starts a repeating timer. From then on the timer drives everything: a tick hands the
 * doll's velocity to the target, or stops the doll when there is no target.
 */
#include "objects/things/doll.hpp"

#include "core/creatures.hpp"
#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr int kHeroLook = 1;
constexpr double kPushTime = 300;
constexpr double kPushGain = 0.1;

struct Pattern {
    Name name;
    Outline body;
    std::array<Outline, 2> pieces;
};

// Rows are picked by `look` - 1, and the name of a row is both the picture file and `myName`. The
// two pieces split the body at x = 0.
constexpr std::array kPatterns{
    Pattern{"voodoonukke-norsu",
            {{-25, -20}, {10, -18}, {40, 22}, {-40, 22}, {-40, -4}},
            {Outline{{-25, -20}, {0, -19}, {0, 22}, {-40, 22}, {-40, -4}}, Outline{{0, -19}, {40, 22}, {0, 22}}}},
    Pattern{"voodoonukke-pnorsu",
            {{-25, -26}, {10, -26}, {25, -16}, {40, 22}, {-40, 22}, {-40, -4}},
            {Outline{{-25, -26}, {0, -26}, {0, 22}, {-40, 22}, {-40, -4}},
             Outline{{0, -26}, {10, -26}, {25, -16}, {40, 22}, {0, 22}}}},
    Pattern{"voodoonukke-apina",
            {{0, -25}, {12, -23}, {25, -10}, {10, 22}, {-25, 22}},
            {Outline{{0, -25}, {12, -23}, {25, -10}, {10, 22}, {0, 22}}, Outline{{0, -25}, {0, 22}, {-25, 22}}}},
    Pattern{"voodoonukke-kroko",
            {{-60, -10}, {20, -18}, {65, -5}, {20, 17}, {-20, 17}},
            {Outline{{0, -16}, {20, -18}, {65, -5}, {20, 17}, {0, 17}}, Outline{{-60, -10}, {0, -16}, {0, 17}}}},
};

// The impulse is velocity times 0.1 times the factor: at factor 10, a doll moving at 20 gives an
// impulse of 20, and a doll at rest gives none.
void pushTarget(Object doll, double factor) {
    if (!doll) {
        return;
    }
    if (!doll->voodookohde) {
        stopDoll(doll);
    } else if (physics().isRunning()) { // Pushes given during a pause would pile up and launch the target.
        doll->voodookohde->body().applyImpulse(doll->body().velocity() * (kPushGain * factor));
    }
}

} // namespace

Object teeVoodooNukke(int look, Object target, double x, double y, double rotation, double scale, double kerroin) {
    if (!hasKind("teeVoodooNukke", look, 1, kPatterns.size())) {
        return {};
    }
    const Pattern& pattern = kPatterns[static_cast<std::size_t>(look - 1)];
    const double unit = level.z * scale;
    const Image picture(fmt::format("kuvat/{}.png", pattern.name.text()));
    const Object doll = newObject(layers.maailmaoliot, picture, {x, y}, 0.7 * unit);
    doll->setTint(Color::grey(200));
    doll->setRotation(rotation);
    doll->myName = pattern.name;
    doll->tyyppi = Tyyppi::Elain;
    doll->maali = building.maaliksi;
    doll->skaala = scale;
    doll->density = 3;
    doll->palava = true;
    doll->lujuus = 999;
    doll->norsu = look == kHeroLook;
    makeShreddable(doll, pattern.pieces, unit);
    // The body takes its density from the doll, so `density` must be set first. Gravity scale 0 is
    // what makes the doll float.
    addLooseBody(doll, solid(pattern.body, unit, {doll->density, 0.8, 0.15})).setGravityScale(0);

    doll->voodoonukke = true;
    doll->voodookohde = target;
    doll->voodootimer = repeat(kPushTime, [=] { pushTarget(doll, kerroin); });
    if (target) {
        target->voodoo = true;
        target->nukke = doll;
    }
    return doll;
}

} // namespace ronkoland
