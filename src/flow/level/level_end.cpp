/*
 * Turns an end state found in play.peliohi into a new entry of the level. The check lets go of the
 * controls, then either ends the attempt as won or lost or abandons it for a leave or a restart.
 * Both ways capture the screen, tear the level down and enter it again under the state set for the
 * entry. Each way also moves the state on at once, so that a later check cannot begin a second
 * ending.
 */
#include "flow/level/level_end.hpp"

#include "core/game_object.hpp"
#include "core/state.hpp"
#include "core/steering.hpp"
#include "core/trunk.hpp"
#include "flow/instructions/overlay.hpp"
#include "flow/level/entry.hpp"
#include "flow/level/level_music.hpp"
#include "flow/level/pause_menu.hpp"
#include "flow/level/teardown.hpp"

namespace ronkoland {
namespace {

void letGoOfEverything() {
    cancelHoldToZoom();
    for (const int player : {1, 2}) {
        if (const Object hero = level.hero(player)) {
            hero->ohjaus = 0;
            releaseGrip(player);
        }
    }
}

void showGameOver() {
    const Object picture = newObject(layers.pelitekstit, Image("kuvat/gameover.png"), kCentre, 0.5332);
    picture->myName = "levelfail";
    picture->setRotation(level.okulma);
    tween(picture, {.time = 2000, .scale = Vec2{1.333, 1.25}, .easing = Easing::OutExpo});
    aani(Sound::HeroCall);
}

/// The capture hides the teardown and the new build, until a button of the next card is pressed.
void captureLastMoment(Vec2 centre) {
    stopSteering();
    play.kuvakaappaus = captureScreen(centre);
}

void enterAgain() {
    poistakaikki();
    aloitaLevel();
}

void endAttempt(bool won) {
    play.peliohi = won ? PlayState::WonCard : PlayState::LostCard;
    // Kept for startTally's count, which runs after this level has been torn down and built again.
    play.paika = level.aika;
    play.paussi = true;
    // The world runs behind an instruction page, and may end there.
    dismissInstructions();
    fadeMenuMusic(1, 1000);
    if (!won && !game.tuplamatch) {
        showGameOver();
    }
    later(game.deathmatch ? 500 : 2000, [] {
        captureLastMoment({650, 400});
        enterAgain();
    });
}

// The state `meanwhile` has no case in loppuukoPeli, so a check during the short wait does
// nothing.
void abandonAttempt(PlayState meanwhile, PlayState next) {
    captureLastMoment(kCentre);
    play.peliohi = meanwhile;
    later(100, [next] {
        play.peliohi = next;
        enterAgain();
    });
}

} // namespace

void loppuukoPeli() {
    // Leave and Restart are set at the end of the menu's closing fade, so they are acted on at a
    // later check.
    if (isPlaying() || isPauseMenuUp()) {
        return;
    }
    letGoOfEverything();
    switch (play.peliohi) {
    case PlayState::Won: endAttempt(true); break;
    case PlayState::Lost: endAttempt(false); break;
    case PlayState::Leave: abandonAttempt(PlayState::Leaving, PlayState::LostCard); break;
    case PlayState::Restart: abandonAttempt(PlayState::Restarting, PlayState::Restart); break;
    default: break;
    }
}

} // namespace ronkoland
