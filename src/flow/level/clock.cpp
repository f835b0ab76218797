/*
 * Draws the level's clock, which doubles as the pause button, and counts it down. makeClock()
 * builds it; levelClockTick() then takes one second off the special countdown or, when that is at
 * 0, off the level's time. The nodes are kept per level and the remaining seconds in `level`, and
 * showSeconds() brings the two together.
 */
#include "flow/level/clock.hpp"

#include <utility>

#include "core/blast.hpp"
#include "core/start_up.hpp"
#include "core/texts.hpp"
#include "flow/level/info_card.hpp"
#include "flow/level/level_music.hpp"
#include "flow/level/pause_menu.hpp"

namespace ronkoland {
namespace {

constexpr double kDialRadius = 45.322;
constexpr double kDigitsWidth = 76;
constexpr Color kCountdownRed{255, 0, 0};

// What a special countdown does at zero.
constexpr int kDetonates = 1;
constexpr int kShowsGoal = 2;
constexpr int kFreesZombies = 3;

struct LevelClock {
    NodeHandle textAikaTausta; ///< The button.
    NodeHandle textAika;       ///< The seconds on it.
};

struct Layout {
    Vec2 button;
    Vec2 digits;
    double alpha;
};

Layout layout() {
    const bool turned = level.isTurned();
    if (isApplePlatform()) {
        return {{650, -30}, {turned ? 655 : 650, -28}, 1};
    }
    return {{60, 80}, turned ? Vec2{65, 80} : Vec2{60, 85}, game.deathmatch ? 1 : 0.65};
}

NodeHandle newDial(Vec2 centre) {
    const NodeHandle dial = newCircle(layers.letterbox, centre, kDialRadius);
    dial->shape().strokeWidth = 5.332;
    dial->shape().strokeColor = kBlack;
    return dial;
}

void showSeconds(int seconds, Color color) {
    const NodeHandle digits = perLevel<LevelClock>().textAika;
    setTextToFit(digits, std::to_string(seconds), kDigitsWidth);
    digits->setTint(color);
}

void showGoal() {
    if (level.maali) {
        level.maali->setAlpha(1);
        level.maali->maalipaussi = false;
    }
    aani(Sound::Fanfare);
}

/// The goal then stays hidden for a second countdown.
void freeZombies() {
    level.ajastinPoista1.remove();
    level.ajastinPoista2.remove();
    // With 20 in ajastinextra the countdown starts again at 20 and ends in showGoal(). The extra
    // is set to 0 as it is taken, so it is used once.
    level.ajastin = std::exchange(level.ajastinextra, 0);
    level.ajastintyyppi = kShowsGoal;
    level.pelimusa = true;
    level.pelimusatiedosto = "TaustaZombie.mp3";
    playLevelTrack(0.5);
}

void tickCountdown() {
    aani(Sound::Click);
    const int left = --level.ajastin;
    if (left == 0) {
        // The type is cleared before the action runs, so the new type that freeZombies() sets
        // survives.
        switch (std::exchange(level.ajastintyyppi, 0)) {
        case kDetonates: detonateAllDynamite(); break;
        case kShowsGoal: showGoal(); break;
        case kFreesZombies: freeZombies(); break;
        default: break;
        }
    }
    // The colour looks at level.ajastin again instead of `left`, because freeZombies() may have
    // refilled it: the 0 is then shown in red, and otherwise in black.
    showSeconds(left, level.ajastin > 0 ? kCountdownRed : kBlack);
}

} // namespace

void makeClock() {
    const Layout place = layout();
    auto& [button, digits] = perLevel<LevelClock>();
    button = game.deathmatch ? newImage(layers.letterbox, "kuvat/pauspaus.png", place.button, {0.7998, 0.75})
                             : newDial(place.button);
    button->onTouch = pausenappiok;
    digits = gameText(layers.letterbox, "", place.digits, 61.318);
    digits->setRotation(level.okulma);
    // showSeconds() fetches the digits from the per-level struct, so they must have been made by
    // now.
    showSeconds(level.aika, kBlack);
    setClockVisible(true);
}

void setClockVisible(bool visible) {
    const auto& [button, digits] = perLevel<LevelClock>();
    button->setAlpha(visible ? layout().alpha : 0);
    digits->setAlpha(visible && !game.deathmatch ? 1 : 0);
}

void levelClockTick() {
    if (play.paussi || !isPlaying()) {
        return;
    }
    if (level.ajastin > 0) {
        tickCountdown();
    } else if (level.aika > 0) {
        // The level is lost one tick after 0 is shown: with 3 seconds left the display goes 2, 1,
        // 0, and the fourth tick sets Lost.
        showSeconds(--level.aika, kBlack);
    } else {
        play.peliohi = PlayState::Lost;
    }
}

} // namespace ronkoland
