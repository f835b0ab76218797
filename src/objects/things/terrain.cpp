/*
 * Builds a fixed piece of ground from a set of outlines and a picture chosen by kind and material.
 * Kind, material and flip are checked before they index a table or name a file. One signed unit,
 * made from the level's `z`, the scale and the flip, then sizes both picture and body, so they
 * mirror together.
 */
#include "objects/things/terrain.hpp"

#include <utility>

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr int kRock = 2;
constexpr int kSnow = 3;
constexpr Vec2 kPictureScale{0.47, 0.43};
// Indexed by `flip`, as the signs for x and y.
constexpr std::array kFlips{Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}};

// The second outline is the low hump on top of the first, and meets it along y = -51.
constexpr std::array kMound{
    Outline{{-179, -51}, {169, -51}, {192, -38}, {194, 13}, {178, 35}, {-149, 71}, {-177, 56}, {-193, -35}},
    Outline{{-179, -51}, {-100, -70}, {-10, -68}, {119, -51}},
};
constexpr std::array kStep{
    Outline{{-150, -28}, {16, -28}, {16, 35}, {-124, 46}, {-150, 34}, {-163, -16}},
    Outline{{16, -29}, {40, -43}, {154, -43}, {160, -37}, {162, 9}, {150, 22}, {16, 35}},
};
constexpr std::array kSpur{
    Outline{{-79, -60}, {76, -60}, {86, -52}, {88, -35}, {83, -26}, {54, -17}, {-84, -17}, {-88, -52}},
    Outline{{50, -17}, {-16, 49}, {-48, 69}, {-59, 69}, {-70, 50}, {-84, -17}},
    Outline{{-79, -60}, {-30, -69}, {10, -65}, {50, -56}},
};

// The cave mouth is the overhang with a floor.
constexpr Outline kRoof{{-48, -251}, {325, -256}, {365, -227}, {400, -128}, {-240, -128}, {-165, -211}};
constexpr Outline kLip{{405, -123}, {408, -94}, {389, -86}, {261, -126}};
constexpr Outline kBackWall{{-240, -128}, {235, -128}, {-22, 32}, {-340, 32}};
// Drawn in much larger units than the mound or the step; the 0.215 in kKinds brings them down, so
// x = 445 ends up near 96.
constexpr std::array kCaveMouth{
    kRoof,
    kLip,
    kBackWall,
    Outline{{-340, 32}, {-22, 32}, {-27, 85}, {-158, 253}, {-414, 253}, {-444, 226}, {-446, 200}},
    Outline{{-27, 85}, {112, 176}, {114, 253}, {-158, 253}},
    Outline::box({112, 176}, {185, 253}),
    Outline{{185, 176}, {246, 138}, {445, 138}, {445, 220}, {420, 253}, {185, 253}},
    Outline{{246, 138}, {305, 104}, {395, 104}, {445, 138}},
};
constexpr std::array kOverhang{
    kRoof,
    kLip,
    kBackWall,
    Outline{{-340, 32}, {-22, 32}, {-17, 85}, {-158, 253}, {-414, 253}, {-444, 226}, {-446, 200}},
    Outline{{-17, 85}, {62, 160}, {64, 253}, {-158, 253}},
};

struct TerrainKind {
    Outlines outlines;
    // Multiplies the outlines only; the picture has its own correction below.
    double outlineUnit = 1;
    double pictureSize = 1; ///< Divides the picture's scale.
};

// Row `kind` - 1. Kinds 1 and 2 have the same body and differ only in their picture.
constexpr std::array kKinds{
    TerrainKind{kMound},
    TerrainKind{kMound},
    TerrainKind{kStep, 1, 0.9},
    TerrainKind{kSpur, 0.92},
    TerrainKind{kCaveMouth, 0.215},
    TerrainKind{kOverhang, 0.215},
};

} // namespace

Object teeMaata(int kind, int material, double x, double y, double rotation, double scale, int flip) {
    if (!hasKind("teeMaata", kind, 1, 6) || !hasKind("teeMaata's material", material, 1, 3) ||
        !hasKind("teeMaata's flip", flip, 0, 3)) {
        return {};
    }
    const TerrainKind& shape = kKinds[kind - 1];
    const Vec2 unit = kFlips[flip] * (level.z * scale);
    const Image picture(fmt::format("kuvat/maata_{}_{}{}.png", kind, material, settings.a4 == 1 ? "" : "_low"));
    // A `_low` picture is enlarged by the detail number, and a `pictureSize` below 1 enlarges it
    // further: for the step at detail 2, x gets 0.47 * 2 / 0.9, about 1.04 times the unit.
    const Object ground =
        newObject(layers.runkoGroup, picture, {x, y}, unit * kPictureScale * (settings.a4 / shape.pictureSize));
    ground->setRotation(rotation);
    ground->myName = "maa";
    ground->tyyppi = Tyyppi::Runko;
    ground->palasiksi = BreakMode::Never;
    ground->kilisee = material == kRock;
    ground->nro = kind;
    ground->maatyyppi = material;
    ground->flip = flip;
    ground->skaala = scale;

    // The exchange has to stand first. Behind the `||` it would be skipped for snow, and the flag
    // would stay set and make a later piece of ground slippery.
    const bool slippery = std::exchange(building.liukasmaa, false) || material == kSnow;
    ground->addBody(BodyType::Static, solids(shape.outlines, unit * shape.outlineUnit, {1, slippery ? 0.1 : 0.7, 0.3}));
    return ground;
}

} // namespace ronkoland
