/*
 * Turns the seconds left in play.paika into points on the card, tick by tick, and then adds the
 * bonus collected in play. When the count is done, a new high score is saved, the next levels are
 * opened and the card's buttons are put up. The steps follow one another through timers, with the
 * running total in the level's Tally.
 */
#include "flow/level/tally.hpp"

#include "core/sound_effects.hpp"
#include "core/texts.hpp"
#include "flow/level/banners.hpp"
#include "flow/level/card_buttons.hpp"
#include "flow/level/info_card.hpp"
#include "flow/level/progress.hpp"

namespace ronkoland {
namespace {

constexpr double kTickTime = 80;
constexpr int kPointsPerSecond = 500;

struct Tally {
    int total = 0;    ///< What the card shows so far.
    int bonus = 0;    ///< The points collected in play.
    Timer pistetimer; ///< The tick.
};

/// The count slows down as the seconds run out.
int secondsPerTick(int left) { return left > 40 ? 4 : left > 30 ? 3 : left > 20 ? 2 : 1; }

void addPoints(int points) { showPoints(perLevel<Tally>().total += points); }

void celebrateHighScore(int points) {
    showHighScore(points);
    aani(Sound::Fanfare);
    tween(card().textPeliHighscore, {.time = 300, .scale = Vec2{1.2, 1.2}});
    // Starts as the growing ends; without the delay both would pull at the scale together.
    tween(card().textPeliHighscore, {.time = 300, .delay = 300, .scale = Vec2{0.7, 0.7}});
}

void finish() {
    // Equalling the old high score is not enough. The comparison has to come before the save,
    // which replaces it.
    if (const int total = perLevel<Tally>().total; total > highscore()) {
        saveHighScore(total);
        celebrateHighScore(total);
    }
    unlockNextLevel();
    if (unlockChallenges()) {
        aani(Sound::Gong);
        showUnlockBanner();
    }
    later(1000, starttiok);
}

void addBonus() {
    card().textPeliAika->setAlpha(0);
    addPoints(perLevel<Tally>().bonus);
    aani(Sound::Clink);
    finish();
}

void announceBonus() {
    card().textPeliAika->setText(fmt::format("Bonus: {}", perLevel<Tally>().bonus));
    aani(Sound::Clink);
    later(2000, addBonus);
}

void showSecondsLeft() { card().textPeliAika->setText(fmt::format("{}{}", menuText(11), play.paika)); }

/// Count the points: one tick of turning seconds into points.
void laskepisteet() {
    if (play.paika > 0) {
        // From 43 seconds the count goes to 39, 36, 33, 30, 28. The step is never more than what
        // is left, so it lands exactly on 0, and the 43 seconds bring 21500 points whatever the
        // steps.
        const int seconds = secondsPerTick(play.paika);
        play.paika -= seconds;
        addPoints(seconds * kPointsPerSecond);
        showSecondsLeft();
        aani(Sound::ScoreTick);
    }
    if (play.paika > 0) {
        return;
    }
    // A further tick would go through the ending again.
    perLevel<Tally>().pistetimer.cancel();
    if (perLevel<Tally>().bonus == 0) {
        finish();
    } else {
        later(1000, announceBonus);
    }
}

} // namespace

void startTally() {
    // Replacing the whole tally sets the total back to 0. The bonus is rounded to the nearest
    // whole number, so 12.5 becomes 13.
    perLevel<Tally>() = {.bonus = static_cast<int>(std::lround(play.points)),
                         .pistetimer = repeat(kTickTime, laskepisteet)};
    showPoints(0);
    showSecondsLeft();
    card().textPeliAika->setAlpha(1);
}

} // namespace ronkoland
