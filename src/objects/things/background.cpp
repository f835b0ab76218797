/*
 * Makes scenery that has a picture and is given no body. The sky is a bare image on the stage at a
 * fixed scale, while pieces and bushes are game objects sized by the level's `z`.
 */
#include "objects/things/background.hpp"

#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kSkyScale{2.666, 2.5};
constexpr Color kShade = Color::grey(100);

} // namespace

void teeTausta(std::string_view name, bool mirror) {
    level.sky =
        newImage(stage(), fmt::format("kuvat/tausta_{}.jpg", name), kCentre, kSkyScale * mirrored(1, mirror ? -1 : 1));
    level.sky->toBack();
}

Object teeTaustaPala(int number, double dx, double dy, double rotation, double scale, bool dark,
                     const std::string& file) {
    // The number is checked only when it picks the picture; with a `file`, any number passes and
    // is merely kept in `nro`.
    if (file.empty() && !hasKind("teeTaustaPala", number, 1, 6)) {
        return {};
    }
    const Image picture(file.empty() ? fmt::format("kuvat/tausta_pala_{}.png", number) : "kuvat/" + file);
    const Object piece = newObject(layers.taustaGroup, picture, kCentre + Vec2{dx, dy}, 2 * level.z * scale);
    piece->setRotation(rotation);
    // White leaves the picture's own colours as they are.
    piece->setTint(dark ? kShade : kWhite);
    piece->myName = "taustapala";
    piece->skaala = scale;
    piece->nro = number;
    piece->state<BackgroundPiece>().tummaksi = dark;
    return piece;
}

Object teeTaustaPuska(int number, double x, double y, double rotation, double scale) {
    if (!hasKind("teeTaustaPuska", number, 1, 3)) {
        return {};
    }
    const Object bush =
        newObject(layers.taustaGroup, Image(fmt::format("kuvat/puska{}.png", number)), {x, y}, level.z * scale);
    bush->setRotation(rotation);
    bush->setTint(kShade);
    bush->myName = "taustapuska";
    bush->skaala = scale;
    return bush;
}

} // namespace ronkoland
