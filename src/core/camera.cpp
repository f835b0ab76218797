#include "core/camera.hpp"

#include <array>

#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kZoomTime = 500;
constexpr double kTargetGain = 1.3;

/// Where the zoom may aim, so that it never shows what lies outside the level.
struct Reach {
    double z;
    Vec2 zuumiMax;
    Vec2 zuumiMin{650, 410};
};

constexpr auto kReaches = std::to_array<Reach>({
    {0.3, {1160, 725}},
    {0.4, {1100, 700}},
    {0.5, {1040, 658}},
    {0.6, {980, 625}},
    {0.7, {910, 570}},
    {0.8, {840, 520}},
    {0.9, {760, 480}},
    {1.0, {650, 420}, {650, 420}},
});

struct Camera {
    double zuumi = 1;     ///< The scale when zoomed in.
    bool zuumiOn = false; ///< Zoomed in, or on the way in or out.
    Reach reach = kReaches.back();
    std::vector<Tween> moves;

    Vec2 offsetFor(Vec2 point) const {
        const Rect bounds{reach.zuumiMin, reach.zuumiMax - reach.zuumiMin};
        return (kCentre - bounds.clamp(point * kTargetGain)) * zuumi;
    }

    /// A move that went on would leave the next screen zoomed, or undo the jump.
    void stopMoving() {
        for (const Tween move : moves) {
            move.cancel();
        }
        moves.clear();
    }

    void jump(Vec2 offset, double scale) {
        stopMoving();
        for (const NodeHandle layer : layers.world()) {
            layer->setPosition(offset);
            layer->setScale(scale);
        }
    }

    void glide(Vec2 offset, double scale, const Callback& onArrival = {}) {
        stopMoving();
        for (const NodeHandle layer : layers.world()) {
            moves.push_back(tween(layer, {.time = kZoomTime,
                                          .position = offset,
                                          .scale = Vec2{scale, scale},
                                          .onComplete = layer == layers.taustaGroup ? onArrival : nullptr}));
        }
    }
};

} // namespace

void fitCameraToLevel() {
    auto& camera = perGame<Camera>();
    camera.zuumi = 2 - level.z;
    camera.zuumiOn = false;
    for (const Reach& reach : kReaches) {
        if (reach.z == level.z) {
            camera.reach = reach;
        }
    }
    if (level.z == 1) {
        settings.a1 = true;
    }
}

void peliZuumi(Zoom mode, Vec2 point) {
    auto& camera = perGame<Camera>();
    const bool zoomsIn = mode == Zoom::InAtOnce || mode == Zoom::In;
    const bool zoomsOut = mode == Zoom::OutAtOnce || mode == Zoom::Out;
    // The option can be turned off under a zoomed card, and must not leave the camera stuck there.
    if ((settings.a1 && !zoomsOut) || camera.zuumiOn == zoomsIn) {
        return;
    }
    camera.zuumiOn = mode != Zoom::OutAtOnce;
    switch (mode) {
    case Zoom::InAtOnce: camera.jump(camera.offsetFor(point), camera.zuumi); break;
    case Zoom::In: camera.glide(camera.offsetFor(point), camera.zuumi); break;
    case Zoom::Pan: camera.jump(camera.offsetFor(point), layers.taustaGroup->scale().x); break;
    case Zoom::OutAtOnce: camera.jump({}, 1); break;
    case Zoom::Out: camera.glide({}, 1, [] { perGame<Camera>().zuumiOn = false; }); break;
    }
}

} // namespace ronkoland
