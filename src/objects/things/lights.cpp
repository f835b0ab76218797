/*
 * Makes torches, lanterns and sheets of darkness. A torch is a lamp prop with a separate flame
 * body welded to it, and a lit lantern carries a light mask on the darkness layer, joined to it so
 * that the light travels along. newLamp sets the shared fields but adds no body, so the makers add
 * one before addFlame or shine joins something to the lamp. teeLyhty and teePimeys keep their
 * result in `level`, where a later call replaces the earlier one.
 */
#include "objects/things/lights.hpp"

#include "core/fire.hpp"
#include "objects/building_kit.hpp"

namespace ronkoland {
namespace {

constexpr Material kMaterial{2, 1, 0.15};

constexpr int kHandTorch = 1;
constexpr int kWallTorch = 2;
constexpr int kFireBowl = 3;
// Indexed by kind - 1, so a wall torch is drawn at 1.0 and a fire bowl at 0.8.
constexpr std::array kTorchPictureScales{1.5, 1.0, 0.8};
/// How far a flame is above the middle of a hand torch or a bowl, the same at every size.
constexpr Vec2 kFlameRise{0, -25};

constexpr int kWallLantern = -1;
constexpr int kUnlit = 0;
constexpr int kFlashlight = 3;
constexpr int kLastMask = 7;
// Turned with the flashlight but not scaled, so the beam's mask is centred 100 from the lamp at
// any size.
constexpr Vec2 kBeamOffset{-100, 0};
constexpr double kMaskCheckTime = 100;
constexpr Vec2 kBlackSheet{1536, 960};

constexpr Outline kWallArm{{-17, -17}, {0, -30}, {40, 30}, {15, 35}};
constexpr Outline kHandTorchOutline = Outline::box({-10, -60}, {10, 60});
constexpr std::array kWallTorchOutlines{kWallArm, Outline{{110, 10}, {100, 100}, {60, 100}, {25, 45}}};
constexpr Outline kBowlOutline{{-30, -30}, {30, -30}, {70, 45}, {-70, 46}};
constexpr std::array kLanternOutlines{Outline::box({-22, -30}, {22, 30})};
constexpr std::array kWallLanternOutlines{kWallArm, Outline{{100, -10}, {100, 100}, {60, 100}, {20, 25}}};
constexpr std::array kFlashlightOutlines{Outline::box({-46, -10}, {37, 10}),
                                         Outline{{35, -10}, {44, -18}, {52, 0}, {44, 18}, {35, 10}}};

Image maskPicture(int number) { return Image(fmt::format("kuvat/valomaski{}.png", number)); }

// `pictureScale` changes the drawing alone: `skaala` keeps the plain `scale`, and callers size the
// outlines themselves. The type set here is a default that a wall torch replaces.
Object newLamp(const std::string& picture, Vec2 position, double rotation, double scale, Scale pictureScale) {
    const Object lamp = newObject(layers.maailmaoliot, Image(picture), position, pictureScale * (level.z * scale));
    lamp->setRotation(rotation);
    lamp->tyyppi = Tyyppi::Esine;
    lamp->skaala = scale;
    lamp->palasiksi = BreakMode::Never;
    lamp->density = kMaterial.density;
    lamp->lujuus = 100;
    lamp->maali = building.maaliksi;
    return lamp;
}

// The flame is a sensor, so it reports touches without pushing things away, and the weld makes it
// follow the torch. `radius` is already multiplied by the caller's unit.
Object addFlame(Object torch, Vec2 position, double radius) {
    const Object flame = newObject(layers.maailmaoliot, Group{}, position);
    flame->myName = "tuli";
    flame->tyyppi = Tyyppi::Tuli;
    flame->palasiksi = BreakMode::Never;
    flame->lujuus = 1000;
    flame->addBody(BodyType::Dynamic, {.shape = Circle{radius}, .sensor = true});
    flame->setRule(onTuliCollision);
    weld(torch, flame, torch->position());
    return flame;
}

/// A mask that has lost its lamp would fall off the screen and take the night with it.
void keepMaskWithoutLamp(Object lamp) {
    // The mask is captured now because it can't be reached through the lamp once the lamp is gone.
    // It may itself go first, hence the test on both handles.
    repeat(kMaskCheckTime, [lamp, mask = lamp->valomaski] {
        if (mask && !lamp) {
            mask->body().setType(BodyType::Static);
        }
    });
}

// Needs a `power` from 1 to 7, since it names the mask picture, and a lamp that already has its
// body.
void shine(Object lamp, int power, double light) {
    const bool isBeam = power == kFlashlight;
    const Vec2 position = lamp->position() + (isBeam ? kBeamOffset.rotated(lamp->rotation()) : Vec2{});
    // The mask grows as the level's scale shrinks: the factor before the screen's is 2 at a
    // `level.z` of 1 and 3 at 0.5.
    const Object mask = newObject(layers.pimeyslayer, maskPicture(power), position, 2 * (2 - level.z) * kFullScreen.x);
    mask->setAlpha(light);
    mask->myName = "valomaski";
    mask->tyyppi = Tyyppi::Valomaski;
    mask->palasiksi = BreakMode::Never;
    mask->lujuus = 99999;
    // The mask has a body so that a joint can carry it, and it is a sensor so that what it
    // overlaps doesn't push it.
    Body& body = mask->addBody(BodyType::Dynamic, {Circle{10 * level.z * lamp->skaala}, {0, 1, 0.15}, true});
    // A beam has a direction, so it is turned and welded to follow the flashlight's angle. Other
    // masks hang on a pivot with their rotation fixed, and stay upright while the lantern swings.
    if (isBeam) {
        mask->setRotation(lamp->rotation());
        weld(lamp, mask, lamp->position());
    } else {
        body.setFixedRotation(true);
        pivot(lamp, mask, lamp->position());
    }
    // Set before keepMaskWithoutLamp, which reads it from the lamp.
    lamp->valomaski = mask;
    lamp->pimeystaso = light;
    level.lyhtypalaa = true;
    keepMaskWithoutLamp(lamp);
}

} // namespace

Object teeSoihtu(int kind, double x, double y, double rotation, double scale, bool flameFlag, int flip) {
    // Has to come before the picture scale is looked up: a kind of 0 or 4 would be out of the
    // array's range.
    if (!hasKind("teeSoihtu", kind, kHandTorch, kFireBowl)) {
        return {};
    }
    const double unit = level.z * scale;
    const Object torch = newLamp(fmt::format("kuvat/soihtu{}.png", kind), {x, y}, rotation, scale,
                                 mirrored(kTorchPictureScales.at(static_cast<std::size_t>(kind - 1)), flip));
    torch->myName = "soihtu";
    torch->flip = flip;

    Object flame;
    if (kind == kHandTorch) {
        // For a hand torch (x, y) is the flame's place, so the torch is shifted the opposite way
        // to the flame's rise. At rotation 0 that is 25 down, which leaves the flame 25 above its
        // middle.
        if (rotation == 0 || rotation == -90) {
            torch->moveBy(-kFlameRise.rotated(rotation));
        }
        addLooseBody(torch, solid(kHandTorchOutline, unit, kMaterial));
        flame = addFlame(torch, {x, y}, 40 * unit);
    } else if (kind == kWallTorch) {
        torch->tyyppi = Tyyppi::Kiintee;
        torch->addBody(BodyType::Static, solids(kWallTorchOutlines, mirrored(unit, flip), kMaterial));
        flame = addFlame(torch, {x, y}, 40 * unit);
    } else {
        addLooseBody(torch, solid(kBowlOutline, unit, kMaterial));
        // For a bowl (x, y) is the middle of the bowl itself, so here the flame is shifted and not
        // the torch.
        flame = addFlame(torch, Vec2{x, y} + kFlameRise.rotated(rotation), 50 * unit);
        flame->skaala = scale;
        flame->paloaika = kEndlessFire;
    }
    // The flame joined the same layer after the torch, so the torch is raised over it again.
    torch->toFront();
    torch->state<Torch>() = {kind, flameFlag, flame};
    teeTuli(flame, rotation, scale, kind == kFireBowl);
    return torch;
}

// A power out of range returns early and leaves `level.lyhty` as it was. The wall lantern's body
// is static, while the others can move.
void teeLyhty(int power, double x, double y, double rotation, double scale, double light, int flip, bool broken) {
    if (!hasKind("teeLyhty", power, kWallLantern, kLastMask)) {
        return;
    }
    const double unit = level.z * scale;
    Object lamp;
    if (power == kWallLantern) {
        lamp = newLamp("kuvat/lyhty2.png", {x, y}, rotation, scale, mirrored(1, flip));
        lamp->addBody(BodyType::Static, solids(kWallLanternOutlines, mirrored(unit, flip), kMaterial));
    } else if (power == kUnlit) {
        lamp = newLamp(broken ? "kuvat/lyhtypala1.png" : "kuvat/lyhty.png", {x, y}, rotation, scale, 1);
        addLooseBody(lamp, solids(kLanternOutlines, unit, kMaterial));
    } else if (power == kFlashlight) {
        lamp = newLamp("kuvat/taskulamppu.png", {x, y}, rotation, scale, 2);
        lamp->myName = "taskulamppu";
        lamp->addBody(BodyType::Dynamic, solids(kFlashlightOutlines, unit, kMaterial));
    } else {
        lamp = newLamp("kuvat/lyhty.png", {x, y}, rotation, scale, 1);
        lamp->addBody(BodyType::Dynamic, solids(kLanternOutlines, unit, kMaterial));
    }
    // The flashlight is left out and keeps the BreakMode::Never from newLamp. A wall lantern is
    // shredded by the plain lantern's box, not by the outlines of its own body.
    if (power != kFlashlight) {
        lamp->myName = "lyhty";
        makeShreddable(lamp, kLanternOutlines, unit);
        // Saws and blasts pass over this mode, so nothing but going out breaks a lantern.
        lamp->palasiksi = BreakMode::ShredPending;
    }
    lamp->flip = flip;
    lamp->state<Lantern>() = {power, light};
    // Comes after the branches above because the mask is joined to the lamp's body. Powers -1 and
    // 0 get no mask, and their `light` is merely stored.
    if (power > kUnlit) {
        shine(lamp, power, light);
    }
    level.lyhty = lamp;
}

void teePimeys(int image, double dx, double dy, double alpha, double rotation, double xScale, double yScale) {
    if (!hasKind("teePimeys", image, 0, kLastMask)) {
        return;
    }
    // The offset is in screen units whatever the level's scale; the size below does follow
    // `level.z`.
    const Vec2 position = kCentre + Vec2{dx, dy};
    const Vec2 scale = Vec2{xScale, yScale} * level.z;
    Object darkness;
    if (image > 0) {
        darkness = newObject(layers.pimeyslayer, maskPicture(image), position, scale);
    } else {
        // The offset places the sheet's top left corner at its unscaled size. With dx -768 and dy
        // -480, half of 1536 by 960, it is centred on the screen, and scaling then grows it about
        // that middle.
        darkness = newObject(layers.pimeyslayer, Shape{.size = kBlackSheet}, position + kBlackSheet / 2, scale);
        darkness->setTint(kBlack);
    }
    darkness->setAlpha(alpha);
    darkness->setRotation(rotation);
    darkness->myName = "valomaski";
    darkness->pimeystaso = alpha;
    level.pimeys = darkness;
}

} // namespace ronkoland
