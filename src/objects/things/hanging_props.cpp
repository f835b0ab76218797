/*
 * Builds two props that swing from a pivot: a lantern hung from an object the caller supplies, and
 * a gong hung from a holder made here. Anchor points are worked out as offsets in the prop's own
 * frame and then rotated, so a turned prop hangs along its own axis. The gong's rule plays the
 * sound and uses `paussi` to keep it from repeating at once.
 */
#include "objects/things/hanging_props.hpp"

#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr double kLanternRadius = 47;
constexpr double kLanternCord = 65;

constexpr Outline kHolder = Outline::box({-17, -40}, {17, 50});
constexpr std::array kGong{
    Outline{{-60, -45}, {-30, -60}, {30, -60}, {60, -45}, {75, 40}, {-75, 40}},
    Outline{{-75, 40}, {75, 40}, {100, 70}, {100, 85}, {40, 100}, {-40, 100}, {-100, 85}, {-100, 70}},
};
// Under the holder's centre.
constexpr double kGongPivotDrop = 20;
constexpr double kGongDrop = 130;
constexpr double kGongSilence = 300;

// Contacts that begin within 300 ms of a sounded stroke are dropped, and do not lengthen the
// silence.
void onKongiCollision(Object gong, const Contact& contact) {
    if (contact.began && !gong->paussi) {
        aani(Sound::Gong);
        gong->paussi = true;
        later(kGongSilence, {gong}, [gong] { gong->paussi = false; });
    }
}

} // namespace

Object teeKiinaLyhty(double x, double y, double rotation, double scale, Object holder) {
    const double unit = level.z * scale;
    const Object lantern =
        newProp(Image("kuvat/kiinalyhty.png"), {x, y}, rotation, unit, {"kiinalyhty", Tyyppi::Esine, scale, 0.5, 50});
    lantern->gravi = -0.3;
    lantern->palava = true;
    lantern->palasiksi = BreakMode::CutLoose;
    lantern->irrota = true;
    lantern->state<PaperLantern>().kiinni = holder ? holder->myName : Name();
    addLooseBody(lantern, {Circle{kLanternRadius * unit}, {lantern->density, 0.5, 0.3}});
    // The angles are compared exactly, so 270 gets no pivot although it looks the same as -90. At
    // 180 the pivot lies 65 units below the centre instead of above.
    if (rotation == 0 || rotation == 180 || std::abs(rotation) == 90) {
        lantern->jointti = pivot(holder, lantern, Vec2{x, y} + Vec2{0, -kLanternCord * unit}.rotated(rotation));
    }
    return lantern;
}

Object teeKongi(double x, double y, double rotation, double scale) {
    const double unit = level.z * scale;
    const auto below = [&](double drop) { return Vec2{x, y} + Vec2{0, drop * unit}.rotated(rotation); };

    const Object gong =
        newProp(Image("kuvat/kongi.png"), below(kGongDrop), rotation, unit, {"kongi", Tyyppi::Kongi, scale, 4});
    addLooseBody(gong, solids(kGong, unit, {gong->density, 0, 0.3}));
    gong->setRule(onKongiCollision);

    const Object holder = newProp(Image("kuvat/kongipidike.png"), {x, y}, rotation, 0.5 * unit,
                                  {"konginpidike", Tyyppi::Kongipidike, scale, 50});
    holder->addBody(BodyType::Static, solid(kHolder, unit, {holder->density, 0, 0}));
    // The pivot is 20 units below the holder's centre and so 110 above the gong's. The gong's top
    // edge, at 130 - 60 = 70, clears the holder's foot at 50.
    pivot(gong, holder, below(kGongPivotDrop));
    return holder;
}

} // namespace ronkoland
