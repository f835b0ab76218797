/*
 * Takes the player into a level. aloitaLevel() plays the opening scene if the level has one;
 * otherwise it runs the world and a second later calls aloitaLevel2(). That builds the level and
 * puts up a card according to the play state: the goals before play, a result after it, or none
 * for a restart. The new world runs for 900 ms and is then frozen, and starttiok() leads on from
 * there.
 */
#include "flow/level/entry.hpp"

#include <array>

#include "core/camera.hpp"
#include "core/game_object.hpp"
#include "core/hooks.hpp"
#include "core/texts.hpp"
#include "flow/level/card_buttons.hpp"
#include "flow/level/info_card.hpp"
#include "flow/level/match_tally.hpp"
#include "flow/level/objective_icons.hpp"
#include "flow/level/tally.hpp"
#include "flow/level/teardown.hpp"
#include "flow/maailmat.hpp"
#include "scenes/player.hpp"

namespace ronkoland {
namespace {

constexpr double kBuildDelay = 1000;
constexpr double kAdvertRetryDelay = 500;
constexpr int kBuildsBetweenAdverts = 5;
// Must stay shorter than kButtonDelay: a restart goes on to play 1000 ms after the build, and a
// freeze coming later than that would stop the running game.
constexpr double kSettleTime = 900;
constexpr double kButtonDelay = 1000;
constexpr double kBackdropAlpha = 0.7;
constexpr int kEndlessClock = 99999;
/// The story's opening, which is not to be skipped before the hero has spoken.
constexpr int kFirstScene = 10;

struct Opening {
    int chapter;
    int level;
    int scene;
};

// clang-format off
constexpr auto kOpenings = std::to_array<Opening>({
    {1, 1, 10}, {1, 4, 11},
    {2, 1, 20}, {2, 2, 21}, {2, 6, 22}, {2, 12, 23}, {2, 15, 24},
    {3, 1, 30}, {3, 14, 31},
    {4, 1, 40}, {4, 11, 41},
    {5, 1, 50}, {5, 3, 51}, {5, 11, 52},
    {6, 1, 60},
    {7, 1, 70}, {7, 3, 71},
    {101, 1, 1010}, {101, 10, 1011}, {101, 15, 1012},
    {102, 1, 1021}, {102, 8, 1022},
});
// clang-format on

bool isChosen(int chapter, int levelNumber) { return game.mkappale == chapter && game.mlevel == levelNumber; }

/// False if the level has no scene. Otherwise the scene's end goes on with the entry.
bool playOpeningScene() {
    for (const Opening& opening : kOpenings) {
        if (isChosen(opening.chapter, opening.level) && hooks.juonisetti) {
            // Written for each scene and before it starts, so the true that scene 10 sets does not
            // carry over to scene 11.
            sceneRequests().lykkaaSkippausta = opening.scene == kFirstScene;
            hooks.juonisetti(opening.scene);
            return true;
        }
    }
    return false;
}

void countBuildForAdverts() {
    // The sixth build is the first that can show an advert, as 6 > 5. If none is loaded the count
    // is kept and goes on rising, so the next build that finds one loaded shows it.
    if (++game.mainosNoppa > kBuildsBetweenAdverts && services().advertising.isInterstitialLoaded()) {
        game.mainosKaynnissa = true;
        game.mainosNoppa = 0;
        services().advertising.showInterstitial();
    }
}

/// The storm and the fog begin in these two levels.
void showWeatherNotice() {
    if (isPlaying() && (isChosen(7, 3) || isChosen(101, 1))) {
        showAlert(menuText(31), menuText(settings.a2 ? 69 : 32), {menuText(27)});
    }
}

/// The new world has run under the card for a moment, so that loose things have come to rest.
void freezeSettledWorld() {
    particles().clear();
    freezeWorld();
    aani(Sound::Click);
    tween(card().levelmusta, {.time = 500, .alpha = kBackdropAlpha});
}

void showInfoCard() {
    teeMaalitListaan();
    layers.pelitiedot->setAlpha(1);
    if (game.tuplamatch) {
        showWinCounts();
    }
    later(kButtonDelay, starttiok);
}

void showResultCard() {
    card().levelmusta->setAlpha(0);
    tween(card().levelmusta, {.time = 1000, .alpha = kBackdropAlpha});
    layers.pelitiedot->setAlpha(0);
    // In a death match the card layer stays invisible, though the tally below still starts.
    if (!game.deathmatch) {
        tween(layers.pelitiedot, {.time = 500, .alpha = 1});
    }

    if (game.tuplamatch) {
        teeMaalitListaan();
        level.ohjeistus.reset();
        startMatchTally();
    } else if (play.peliohi == PlayState::WonCard) {
        startTally();
    } else {
        teeMaalitListaan();
        showPoints(0);
        later(kButtonDelay, starttiok);
    }
}

} // namespace

void aloitaLevel() {
    layers.pelitiedot->toFront();
    layers.letterbox->setAlpha(1);
    if (isPlaying()) {
        // A level at full size has turned the zoom off without asking.
        settings.a1 = store().readBool("a1");
        if (playOpeningScene()) {
            return;
        }
    }
    runWorld();
    later(kBuildDelay, aloitaLevel2);
}

void aloitaLevel2() {
    services().analytics.sendEvent("LevelStart ", fmt::format("Episode {} Level {}", game.mkappale, game.mlevel));
    // While the flag set by countBuildForAdverts() is up, the build is put off and tried again 500
    // ms later.
    if (game.mainosKaynnissa) {
        later(kAdvertRetryDelay, aloitaLevel2);
        return;
    }
    countBuildForAdverts();
    layers.letterbox->setAlpha(1);
    showWeatherNotice();

    // Keeps levelClockTick() from counting while the card is up.
    play.paussi = true;
    game.tuplamatch = isMatchLevel(game.mlevel);
    game.deathmatch = isDeathMatchLevel(game.mlevel);
    // The match flags are set ahead of this, and what follows reads the hero's place and the
    // gravity from `level`, so it has to come after the build.
    teeMaailma(game.mkappale, game.mlevel);
    if (!game.tuplapeli && level.norsu) {
        peliZuumi(Zoom::InAtOnce, level.norsu->position());
    }
    physics().setGravity(level.gravity());
    teeLevelNapit();
    later(kSettleTime, freezeSettledWorld);

    if (isPlaying()) {
        showInfoCard();
    } else if (play.peliohi == PlayState::Restart) {
        layers.pelitiedot->setAlpha(0);
        later(kButtonDelay, starttiok);
    } else {
        showResultCard();
    }
    placeCardLayer(level.isTurned() ? 400 : 360);
    if (game.deathmatch) {
        // levelClockTick() makes no exception for a death match. 99999 seconds is more than 27
        // hours, so in practice the time does not run out and end the match as lost.
        level.aika = kEndlessClock;
    }
}

} // namespace ronkoland
