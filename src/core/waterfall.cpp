/*
 * Builds a waterfall from a sensor that changes the gravity of what passes through it, a particle
 * spray and, if wanted, foam and a pool. teeVesiputous looks up the Layout for the direction, then
 * places the parts as offsets from the spout. Whatever touches the sensor later reaches
 * onStreamCollision, which works on the other body. The parts don't share one unit: some go by the
 * scale alone, others by the scale times level.z.
 */
#include "core/waterfall.hpp"

#include <algorithm>
#include <array>

#include "core/effects.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

using Stream = std::array<Vec2, 4>;

/// Where a waterfall's parts lie from its spout.
struct Layout {
    int direction;
    Stream stream;
    Vec2 foam;
    Vec2 pool;
    double poolRotation;
    int poolFlip;
};

// Corners are offsets from the spout with y growing downwards, so the upward stream has negative
// y.
constexpr Stream kRightStream{{{80, 0}, {190, 150}, {190, 290}, {150, 290}}};
constexpr Stream kLeftStream{{{-80, 0}, {-150, 290}, {-190, 290}, {-190, 150}}};
constexpr Stream kUpStream{{{130, -270}, {300, -400}, {720, -450}, {720, -350}}};

// Down borrows the stream that leans right. Left is written as -90, so 270 finds no entry here.
constexpr std::array kLayouts{
    Layout{90, kRightStream, {150, 300}, {-50, 90}, 0, 1},
    Layout{-90, kLeftStream, {-150, 300}, {50, 90}, 0, -1},
    Layout{0, kUpStream, {300, -150}, {90, 50}, -90, 1},
    Layout{180, kRightStream, {300, 150}, {90, -50}, -90, -1},
};

constexpr double kFoamDelay = 2200;

void defineSpray() {
    particles().define("Splat", {.image = "partikkelit/splat.png",
                                 .size = {32, 32},
                                 .speed = 250,
                                 .speedVariation = 10,
                                 .speedChange = -1.5,
                                 .directionVariation = 10,
                                 .turnsToMotion = true,
                                 .smear = 0.25,
                                 .alpha = {0, 0, 1.5, -3, 1500},
                                 .scale = {0.01, 0.75, 2.25, 0, 600},
                                 .weight = 0.41,
                                 .lifetime = 2000});
    particles().define("Splash", {.image = "partikkelit/foam.png",
                                  .size = {64, 64},
                                  .reference = Vec2{32, 16},
                                  .speed = 50,
                                  .speedVariation = 10,
                                  .speedChange = -1.5,
                                  .directionVariation = 10,
                                  .alpha = {0, 0, 2.5, -1.75, 350},
                                  .scale = {0.005, 1.5, 4, 0, 250},
                                  .shape = EmissionShape::Line,
                                  .radius = 25,
                                  .lifetime = 1000});
}

// Leaving sets the gravity scale to 1, not to what it was before. On entering, things without
// `myName` are passed over: no splash and no stronger pull.
void onStreamCollision(Object /*stream*/, const Contact& contact) {
    if (!contact.began) {
        contact.other->body().setGravityScale(1);
    } else if (contact.other->myName) {
        aani(Sound::Splash);
        contact.other->body().setGravityScale(2);
    }
}

Polygon streamOutline(const Layout& layout, double scale) {
    // Just the upward stream takes level.z into account. With scale 1.5 and level.z 2 its corner
    // {130, -270} becomes {390, -810}, while {80, 0} of the right one becomes {120, 0}.
    const double unit = layout.direction == 0 ? scale * level.z : scale;
    Polygon outline;
    for (const Vec2 corner : layout.stream) {
        outline.push_back(corner * unit);
    }
    return outline;
}

void addStream(Vec2 spout, const Polygon& outline) {
    const Object stream = newObject(layers.runkoGroup, Group{}, spout);
    stream->myName = "vesiputous";
    stream->palasiksi = BreakMode::Never;
    stream->addBody(BodyType::Static, {.shape = outline, .sensor = true});
    stream->setRule(onStreamCollision);
}

void addPool(Vec2 spout, const Layout& layout, double scale) {
    // Place and size share this unit. For direction -90, scale 2 and level.z 0.5 it is 1, so the
    // pool lies {50, 90} from the spout with scale {-1.5, 1.5}, the minus mirroring the image.
    // `skaala` keeps the bare scale.
    const double unit = level.z * scale;
    const Object pool = newObject(layers.maailmaoliot, Image("kuvat/vesi_3_1.png"), spout + layout.pool * unit,
                                  Vec2{layout.poolFlip, 1} * (1.5 * unit));
    pool->setRotation(layout.poolRotation);
    pool->setAlpha(0.65);
    pool->myName = "alkulampi";
    pool->tyyppi = Tyyppi::Alkulampi;
    pool->skaala = scale;
    pool->palasiksi = BreakMode::Never;
    pool->maali = building.maaliksi;
    pool->addBody(BodyType::Static, {.material = {1, 1, 0.1}, .sensor = true});
}

} // namespace

void teeVesiputous(double x, double y, int direction, double scale, bool pool, bool foam, bool tiny) {
    const auto layout = std::ranges::find(kLayouts, direction, &Layout::direction);
    if (layout == kLayouts.end()) {
        logLine("teeVesiputous has no direction {}.", direction);
        return;
    }
    const Vec2 spout{x, y};
    // The tiny triangle ignores scale and direction; the spray is poured as for a full stream.
    addStream(spout, tiny ? Polygon{{10, 0}, {10, 10}, {0, 10}} : streamOutline(*layout, scale));

    defineSpray();
    newEffect("vesiputous", layers.ilmastoGroup, spout, direction).pour("Splat", 5, scale);
    // Foam is aimed by `level.okulma`, not by the stream's own direction, and its offset takes the
    // scale without level.z.
    if (foam) {
        newEffect("vesipinta", layers.ilmastoGroup, spout + layout->foam * scale, level.okulma)
            .pour("Splash", 2, scale, kFoamDelay);
    }
    if (pool) {
        addPool(spout, *layout, scale);
    }
}

} // namespace ronkoland
