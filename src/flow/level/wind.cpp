/*
 * Weather runs one tick at a time: lightning may strike, and each wind axis takes a random step
 * within the level's bounds. If either axis reports a change, the wind is added to the level's own
 * gravity and the music fades to a volume that follows its strength. The wind itself is kept in
 * the level's state, where an axis without a value stays calm.
 */
#include "flow/level/wind.hpp"

#include <array>

#include "core/sound_effects.hpp"
#include "core/state.hpp"
#include "flow/level/level_music.hpp"

namespace ronkoland {
namespace {

constexpr double kFlashTime = 150;
constexpr int kSecondsPerStrike = 9;
/// One of these is drawn for each axis every second.
constexpr std::array kGusts{1, 2, -1, -2, 0, 0, 0, 0, 0, 0};

void strikeLightning() {
    const NodeHandle flash = newRect(layers.taustaGroup, {-50, -50}, {1500, 1000});
    flash->setAlpha(0);
    aani(Sound::Thunder);
    tween(flash, {.time = kFlashTime, .alpha = 1, .onComplete = [flash] { fadeAndRemove(flash, kFlashTime); }});
    tween(layers.pimeyslayer, {.time = kFlashTime, .alpha = 0});
    tween(layers.pimeyslayer, {.time = kFlashTime, .delay = kFlashTime, .alpha = 1});
}

/// True if the wind changed. A gust that runs into a bound stops there, and does not count.
bool wander(std::optional<double>& wind, double least, double most) {
    if (!wind) {
        return false;
    }
    const int gust = kGusts.at(static_cast<std::size_t>(chance().between(1, kGusts.size()) - 1));
    *wind += gust;
    if ((gust > 0 && *wind > most) || (gust < 0 && *wind < least)) {
        wind = gust > 0 ? most : least;
        return false;
    }
    return gust != 0;
}

void blow() {
    const Vec2 wind{level.tuuleex.value_or(0), level.tuuleey.value_or(0)};
    // Winds of 6 and 4 give 10 / 20 = 0.5, and so a volume of 0.7. Opposite signs cancel: 6 and -6
    // sound like a calm.
    const double strength = std::abs(wind.x + wind.y) / (level.tuuleex && level.tuuleey ? 20 : 10);
    physics().setGravity(level.gravity() + wind);
    fadeLevelMusic(std::min(strength * 1.2 + 0.1, 1.0), 900);
}

} // namespace

void windTick() {
    if (level.teeSalamoita && !play.paussi && isPlaying() && chance().between(1, kSecondsPerStrike) == 1) {
        strikeLightning();
    }
    // Both axes step before the test, since a call inside the || would skip the second one
    // whenever the first had changed.
    const bool changedAcross = wander(level.tuuleex, level.tuuleexMin, level.tuuleexMax);
    const bool changedDown = wander(level.tuuleey, level.tuuleeyMin, level.tuuleeyMax);
    if (changedAcross || changedDown) {
        blow();
    }
}

} // namespace ronkoland
