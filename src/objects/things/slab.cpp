/*
 * Builds a stone slab as one object with one solid outline: the row for its kind gives the
 * outline, a picture correction and whether a low-detail picture exists. Kind and material count
 * from 1 and are checked before they index a table. The one-shot `building.teeLiukas` is cleared
 * only after those checks, so a rejected call leaves it for the next slab.
 */
#include "objects/things/slab.hpp"

#include <utility>

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr int kPillar = 8;
constexpr int kSnowy = 2;
constexpr std::array kTints{kWhite, Color{230, 230, 170}, Color{180, 130, 80}};

struct SlabKind {
    Outline outline;
    // Multiplies the picture's scale but not the outline's, so one picture can serve a body of
    // another size.
    Vec2 pictureScale{1, 1};
    bool hasLowDetail = true;
};

// Row `kind` - 1, so the order here is the numbering that levels use, and the range checked in
// teeKivipaasi must match the number of rows.
constexpr std::array kKinds{
    SlabKind{{{-45, -48}, {88, -48}, {95, -35}, {95, 40}, {85, 50}, {-85, 50}, {-95, 40}, {-58, -38}}},
    SlabKind{{{20, -90}, {30, -100}, {70, -100}, {70, 90}, {60, 100}, {-60, 100}, {-70, 90}}},
    SlabKind{.outline = {{70, -50}, {70, 45}, {-60, 45}, {-70, 35}}, .hasLowDetail = false},
    SlabKind{.outline = {{-50, -90}, {-40, -100}, {40, -100}, {50, -90}, {50, 90}, {40, 100}, {-40, 100}, {-50, 90}},
             .hasLowDetail = false},
    SlabKind{{{-50, -40}, {-40, -50}, {40, -50}, {50, -40}, {50, 40}, {40, 50}, {-40, 50}, {-50, 40}}, {0.5, 0.5}},
    SlabKind{{{-65, -75}, {-55, -85}, {65, -5}, {65, 5}, {-55, 85}, {-65, 75}}, {0.91, 0.91}},
    SlabKind{{{-70, -50}, {60, -135}, {70, -130}, {70, 130}, {60, 135}, {-70, 50}}},
    SlabKind{{{-25, -290}, {-20, -300}, {20, -300}, {25, -290}, {25, 290}, {20, 300}, {-20, 300}, {-25, 290}}},
    SlabKind{Outline::box({-290, -20}, {290, 35})},
};
// The 0.67 squeezes the pillar's picture in y to match this outline, whose half-length is 200
// against the full pillar's 300.
constexpr SlabKind kShortPillar{
    {{-25, -190}, {-20, -200}, {20, -200}, {25, -190}, {25, 190}, {20, 200}, {-20, 200}, {-25, 190}}, {1, 0.67}};

// An absent `fixed` is not the same as false here: a snowy slab weighs 3 only with an explicit
// false, and 6 when the argument is left out.
double densityOf(int material, std::optional<bool> fixed) {
    if (fixed == true) {
        return 10;
    }
    return fixed == false && material == kSnowy ? 3 : 6;
}

} // namespace

Object teeKivipaasi(int kind, int material, double x, double y, double rotation, double scale, int flip,
                    std::optional<bool> fixed, bool shortened, bool light) {
    if (!hasKind("teeKivipaasi", kind, 1, 9) || !hasKind("teeKivipaasi's material", material, 1, 3)) {
        return {};
    }
    // A short beam is the short pillar, picture and all: the beam's own would lie across that body.
    const bool isShortPillar = shortened && kind >= kPillar;
    const SlabKind& shape = isShortPillar ? kShortPillar : kKinds[kind - 1];
    // The detail number picks the file and also multiplies the picture's scale, so at 2 the `_low`
    // picture is drawn at twice the scale. Kinds 3 and 4 stay at 1.
    const int detail = shape.hasLowDetail ? settings.a4 : 1;
    const Image picture(
        fmt::format("kuvat/paasikivi_{}{}.png", isShortPillar ? kPillar : kind, detail == 1 ? "" : "_low"));
    const Vec2 unit = mirrored(level.z * scale, flip);
    const bool isFixed = fixed.value_or(false);

    const Object slab = newObject(layers.runkoGroup, picture, {x, y}, unit * shape.pictureScale * detail);
    slab->setRotation(rotation);
    slab->setTint(kTints[material - 1]);
    slab->myName = "kivipaasi";
    slab->tyyppi = isFixed ? Tyyppi::Kivi : Tyyppi::Esine;
    slab->maali = building.maaliksi;
    slab->palasiksi = BreakMode::Never;
    slab->lujuus = 150;
    slab->kilisee = true;
    slab->density = densityOf(material, fixed) * (light ? 0.3 : 1);
    slab->nro = kind;
    slab->ptyyppi = material;
    slab->flip = flip;
    // Keeps all three states of the argument, while `isFixed` treats an absent one as false.
    slab->kiinni = fixed;
    slab->skaala = scale;

    // Reads the flag and clears it in one step, so it affects one slab. A fixed slab gets 0.8, a
    // loose one half of that, 0.4, and a slippery one 0 either way.
    const double friction = std::exchange(building.teeLiukas, false) ? 0 : 0.8;
    const Material stone{slab->density, isFixed ? friction : friction / 2, 0};
    slab->addBody(isFixed ? BodyType::Static : BodyType::Dynamic, solid(shape.outline, unit, stone))
        .setSleepingAllowed(building.nukkuminen);
    return slab;
}

} // namespace ronkoland
