#include "objects/things/sign.hpp"

#include "core/texts.hpp"
#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr double kFontSize = 40;
/// Two lines are only 25 apart: at their full height this typeface's letters would run into each other.
constexpr double kPairFit = 0.72;
/// A second line that the language doesn't need.
constexpr std::string_view kBlank = " ";

std::string signText(int n) { return tekstia("ohjekyltit", n); }

/// Where the lines lie from the sign's centre, at scale 1.
std::vector<Vec2> layOutLines(int model, double rotation, int flipX, int flipY) {
    if (model == 1) {
        return {{10 * flipX, -20 * flipY}};
    }
    if (rotation == -90) {
        return {{-30, 10 * flipY}, {-5, 10 * flipY}};
    }
    if (rotation == 90) {
        return {{-5 * flipX, 10 * flipY}, {-30 * flipX, 10 * flipY}};
    }
    return {{10 * flipX, -30}, {10 * flipX, -5}};
}

} // namespace

Object teeOhjekyltti(int n, int model, double x, double y, double rotation, double scale, int flipX, int flipY,
                     double dx, double dy) {
    if (!hasKind("teeOhjekyltti", model, 1, 2)) {
        return {};
    }
    const Object sign = newObject(layers.taustaGroup, Image(fmt::format("kuvat/ohjekyltti_{}.png", model)), {x, y},
                                  Vec2{flipX, flipY} * level.z * scale);
    sign->myName = "ohjekyltti";
    sign->setRotation(rotation);

    std::vector<Vec2> lines = layOutLines(model, rotation, flipX, flipY);
    const bool isPair = model == 2 && signText(n + 1) != kBlank;
    if (model == 2 && !isPair) {
        lines.front().y = -15 * flipY;
    }
    for (const Vec2 offset : lines) {
        const Vec2 centre = sign->position() + offset * scale + Vec2{dx, dy};
        const NodeHandle line = gameText(layers.taustaGroup, signText(n++), centre, kFontSize * scale, kBlack);
        line->setRotation(rotation);
        line->scaleBy(isPair ? kPairFit : 1);
    }
    return sign;
}

} // namespace ronkoland
