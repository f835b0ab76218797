/*
 * Builds straw roofs, and huts made of a roof on bamboo. A hut is data: a design number picks up
 * to three storeys, a storey lists its pieces, and addBamboo turns a piece's design units into a
 * place in the level. The shelf takes a path of its own, with its own table and fixed poles.
 * Spikes are asked for through a flag in `building`, which the next roof to be made uses up, also
 * when that roof belongs to a hut.
 */
#include "objects/things/hut.hpp"

#include <algorithm>
#include <utility>

#include "objects/things/bamboo.hpp"
#include "objects/things/blades.hpp"
#include "objects/things/item.hpp"

namespace ronkoland {
namespace {

constexpr Outline kRoof{{-65, -20}, {65, -20}, {95, 20}, {-95, 20}};
constexpr std::array kRoofPieces{
    Outline{{-65, -20}, {0, -20}, {0, 20}, {-95, 20}},
    Outline{{0, -20}, {65, -20}, {95, 20}, {0, 20}},
};
// The roof's outline reaches 20 units below its centre, so raising it by this puts its underside
// level with the hut's (x, y).
constexpr double kRoofHeight = 20;
/// Design units at any scale.
constexpr double kSpikesHeight = 40;

/// The kinds of bamboo that huts are made of.
enum Member { Pole = 2, Support = 4 };

struct Placing {
    Vec2 offset;
    double rotation;
    double scale;
};

/// One piece of bamboo, as it stands in an upright and in a turned hut.
struct Piece {
    Member member;
    Placing upright;
    Placing turned;
};

constexpr std::array kTopStorey{
    Piece{Support, {{-50, 60}, 0, 1}, {{60, -50}, -90, 1}},
    Piece{Support, {{50, 60}, 0, 1}, {{60, 50}, -90, 1}},
    Piece{Pole, {{0, 85}, 90, 0.55}, {{85, 0}, 0, 0.55}},
};
constexpr std::array kSecondStorey{
    Piece{Support, {{-50, 190}, 0, 1.2}, {{185, -50}, -90, 1}},
    Piece{Support, {{50, 190}, 0, 1.2}, {{185, 50}, -90, 1}},
    Piece{Pole, {{0, 120}, 90, 1.1}, {{120, 0}, 0, 1.1}},
};
constexpr std::array kThirdStorey{
    Piece{Support, {{-50, 340}, 0, 1.2}, {{320, -50}, -90, 1}},
    Piece{Support, {{50, 340}, 0, 1.2}, {{320, 50}, -90, 1}},
    Piece{Pole, {{-100, 265}, 90, 1.1}, {{255, -100}, 0, 1.1}},
    Piece{Support, {{-150, 340}, 0, 1.2}, {{320, -150}, -90, 1}},
    Piece{Support, {{150, 340}, 0, 1.2}, {{320, 150}, -90, 1}},
    Piece{Pole, {{100, 265}, 90, 1.1}, {{255, 100}, 0, 1.1}},
};
constexpr std::array kPlatform{
    Piece{Support, {{-150, 210}, 0, 1.2}, {{200, -70}, -90, 1}},
    Piece{Support, {{70, 210}, 0, 1.2}, {{200, 150}, -90, 1}},
    Piece{Pole, {{-40, 128}, 90, 2}, {{128, 40}, 0, 2}},
};

using Storeys = std::array<std::span<const Piece>, 3>;
// Designs with fewer than three storeys leave the other spans empty, and the building loop passes
// over those.
constexpr std::array kDesigns{
    Storeys{kTopStorey},
    Storeys{kTopStorey, kSecondStorey},
    Storeys{kTopStorey, kSecondStorey, kThirdStorey},
    Storeys{kTopStorey, kPlatform},
};

constexpr int kShelfDesign = 5;
struct Shelf {
    double rotation;
    std::array<Placing, 3> poles;
};
// The shelves at 180 and 90 are mirror images of those at 0 and -90, not half turns: the pole at
// (-100, 50) moves to (100, 50), still below the shelf.
constexpr std::array kShelves{
    Shelf{0, {{{{-100, 50}, 60, 1.3}, {{-50, 70}, 60, 1.9}, {{0, 0}, 90, 2}}}},
    Shelf{-90, {{{{50, 100}, -30, 1.3}, {{70, 50}, -30, 1.9}, {{0, 0}, 0, 2}}}},
    Shelf{180, {{{{100, 50}, 120, 1.3}, {{50, 70}, 120, 1.9}, {{0, 0}, 90, 2}}}},
    Shelf{90, {{{{50, -100}, 30, 1.3}, {{70, -50}, 30, 1.9}, {{0, 0}, 0, 2}}}},
};

// The scale acts on both the offset and the bamboo: at z 1 and scale 0.5, a support at (-50, 190)
// of scale 1.2 goes to (-25, 95) at 0.6.
void addBamboo(Member member, const Placing& placing, Vec2 origin, double scale, bool fixed) {
    const auto [x, y] = origin + placing.offset * (level.z * scale);
    teeBambu(member, x, y, placing.rotation, placing.scale * scale, fixed);
}

void addShelf(Vec2 origin, double rotation, double scale) {
    // The rotation must equal a table entry exactly; 270 builds nothing.
    const auto shelf = std::ranges::find(kShelves, rotation, &Shelf::rotation);
    if (shelf == kShelves.end()) {
        return;
    }
    for (const Placing& pole : shelf->poles) {
        addBamboo(Pole, pole, origin, scale, true);
    }
}

void addSpikes(Object roof) {
    const auto [x, y] = roof->position() + alongGravity({0, -kSpikesHeight});
    // Welded once they are turned, or in a turned level they would swing back to stand across the roof.
    weld(teePiikit(x, y, level.okulma, 0.6 * roof->skaala), roof, {x, y});
    // This overrides what teeOlkikatto has set, so the spikes must come after makeShreddable and
    // the choice of `tyyppi`.
    roof->palasiksi = BreakMode::Never;
    roof->tyyppi = Tyyppi::Esine;
    roof->toFront();
}

} // namespace

Object teeOlkikatto(double x, double y, double rotation, double scale) {
    const double unit = level.z * scale;
    const Tyyppi tyyppi = building.katoistakiinni ? Tyyppi::Esine : Tyyppi::Isoesine;
    const Object roof =
        newProp(Image("kuvat/olkikatto.png"), {x, y}, rotation, unit, {"olkikatto", tyyppi, scale, 3, 10});
    roof->gravi = 0.3;
    roof->palava = true;
    makeShreddable(roof, kRoofPieces, unit);
    addLooseBody(roof, solid(kRoof, unit, {roof->density, 0.7, 0.1}));
    // Reading the flag also clears it, so one request gives one spiked roof.
    if (std::exchange(building.teepiikkei, false)) {
        addSpikes(roof);
    }
    return roof;
}

void teeOlkiMaja(int design, double x, double y, double rotation, double scale) {
    // This must come before the check below, which accepts designs 1 to 4 and only two rotations.
    if (design == kShelfDesign) {
        addShelf({x, y}, rotation, scale);
        return;
    }
    if (!hasKind("teeOlkiMaja", design, 1, 4) || (rotation != 0 && rotation != -90)) {
        return;
    }
    const Vec2 roof = Vec2{x, y} + Vec2{0, -kRoofHeight * level.z * scale}.rotated(rotation);
    teeOlkikatto(roof.x, roof.y, rotation, scale);
    for (const std::span<const Piece> storey : kDesigns.at(design - 1)) {
        for (const Piece& piece : storey) {
            addBamboo(piece.member, rotation == 0 ? piece.upright : piece.turned, {x, y}, scale, false);
        }
    }
}

} // namespace ronkoland
