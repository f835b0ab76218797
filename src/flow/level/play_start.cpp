/*
 * Turns the level that was built under the card into live play. It clears the card, sets the state
 * and the points, lets the world run, and starts the repeating checks that drive the clock, the
 * zombies, the wind, the statues and the end of the level. The music then changes over, and the
 * player gets either an instruction page or the steering. The state has to be Playing before the
 * timers start, because the end check acts on any other.
 */
#include "flow/level/play_start.hpp"

#include <algorithm>
#include <array>

#include "core/camera.hpp"
#include "core/goal.hpp"
#include "core/state.hpp"
#include "core/steering.hpp"
#include "core/zombies.hpp"
#include "flow/instructions/overlay.hpp"
#include "flow/level/clock.hpp"
#include "flow/level/info_card.hpp"
#include "flow/level/level_end.hpp"
#include "flow/level/level_music.hpp"
#include "flow/level/statue_push.hpp"
#include "flow/level/teardown.hpp"
#include "flow/level/wind.hpp"

namespace ronkoland {
namespace {

constexpr double kHeroValue = 1000;
constexpr int kMostGreetings = 4;
constexpr double kGreetingGap = 200;
constexpr auto kGreeters =
    std::to_array<Name>({"lepakko", "apina", "ninjaapina", "kaarmepaa", "kroko", "pnorsu1", "pnorsu2", "seepra"});

// Makes each hero and its trunk worth 1000 as a bonus. The inner conditional keeps a missing hero
// from being followed to its trunk, and empty entries are skipped.
void readyMatch() {
    play.kumpikuoli1 = false;
    play.kumpikuoli2 = false;
    for (const Object hero : {level.norsu, level.norsu2}) {
        for (const Object part : {hero, hero ? hero->karsa : Object()}) {
            if (part) {
                part->bonus = true;
                part->bonuksia = kHeroValue;
            }
        }
    }
}

void startTimers() {
    // An end state can wait up to two seconds before this check notices it.
    repeat(2000, loppuukoPeli);
    repeat(1000, levelClockTick);
    if (level.onZombeja) {
        repeat(kZombieHopTime, liikutaZombeja);
    }
    if (level.tuuleeko) {
        repeat(1000, windTick);
    }
    if (!level.bnorsu.empty()) {
        repeat(200, statuePushTick);
    }
}

void drawDivider() { newRect(layers.pelitekstit, {633, -50}, {14, 850}, {255, 0, 0})->setAlpha(0.23); }

void startMusic() {
    fadeMenuMusic(0, 3000);
    if (level.pelimusa) {
        playLevelTrack(kLevelMusicVolume);
    } else {
        // No track is started here; the scene channel is only brought to the level's volume.
        fadeLevelMusic(kLevelMusicVolume, 2000);
    }
}

void greet() {
    int count = 0;
    for (const Object creature : objectsOf(layers.elukatGroup)) {
        // The counter comes last in the condition, so it rises only for creatures that have a
        // sound and are on the list. The first four call at 200, 400, 600 and 800 ms, and later
        // ones stay silent.
        if (creature->kiinniAani && std::ranges::count(kGreeters, creature->myName) > 0 && ++count <= kMostGreetings) {
            // The sound itself is captured, so the call does not depend on the creature still
            // being there.
            later(count * kGreetingGap, [call = creature->kiinniAani] { aani(call); });
        }
    }
}

} // namespace

void aloitaPeliSetti() {
    poistaPeliTiedot();
    play.peliohi = PlayState::Playing;
    play.points = 0;
    if (game.tuplapeli) {
        play.points2 = 0;
        drawDivider();
    }
    if (game.tuplamatch) {
        readyMatch();
    }
    runWorld();
    startTimers();
    aani(Sound::Click);
    openGoalIfEarned();
    level.sky->setAlpha(1);
    layers.pimeyslayer->setAlpha(1);
    startMusic();

    // An instruction page holds the clock and the steering until it is closed, but not the world.
    play.paussi = level.ohjeistus.has_value();
    if (level.ohjeistus) {
        ohjeet(*level.ohjeistus);
    } else {
        startSteering();
    }
    peliZuumi(Zoom::Out);
    greet();
}

} // namespace ronkoland
