/*
 * Builds a gravestone either as a solid obstacle or as scenery. One signed unit, holding both
 * scales and the flip, sizes the picture and the collision outlines alike, so the two stay
 * matched. A background grave goes to another layer, is tinted darker and ends up without a body.
 */
#include "objects/things/grave.hpp"

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr std::array kSlimCross{
    Outline{{-30, -300}, {0, -330}, {30, -300}, {50, 340}, {-10, 340}},
    Outline{{-150, -130}, {-150, -200}, {150, -130}, {150, -60}},
};
constexpr std::array kStoutCross{
    Outline{{-55, -300}, {-30, -350}, {40, -340}, {35, 340}, {-70, 340}},
    Outline{{-150, -170}, {-150, -265}, {150, -210}, {150, -120}, {0, -105}},
};
constexpr std::array kHeadstone{
    Outline{{-120, -170}, {-60, -230}, {0, -252}, {80, -250}, {130, -200}, {140, -160}, {140, 185}, {-140, 260}},
};
// Indexed by `kind` - 1, so the order must follow the picture numbers.
constexpr std::array<Outlines, 3> kGraves{kSlimCross, kStoutCross, kHeadstone};
constexpr Material kGranite{20, 0.5, 0.1};

} // namespace

Object teeHauta(int kind, double x, double y, double rotation, double xScale, double yScale, int flip,
                bool background) {
    if (!hasKind("teeHauta", kind, 1, 3)) {
        return {};
    }
    // Width and height scale apart, but `skaala` can hold only one number and takes `xScale`. The
    // picture is drawn at twice the unit of the outlines.
    const Vec2 unit = mirrored(level.z, flip) * Vec2{xScale, yScale};
    const Object grave = newObject(background ? layers.taustaGroup : layers.maailmaoliot,
                                   Image(fmt::format("kuvat/hauta-{}.png", kind)), {x, y}, unit * 2);
    grave->myName = "hauta";
    grave->kilisee = true;
    grave->palasiksi = BreakMode::Never;
    grave->maali = building.maaliksi;
    grave->lujuus = 100;
    grave->skaala = xScale;
    grave->setTint(Color::grey(background ? 80 : 220));
    grave->setRotation(rotation);
    if (!background) {
        grave->addBody(BodyType::Static, solids(kGraves.at(kind - 1), unit, kGranite));
    }
    return grave;
}

} // namespace ronkoland
