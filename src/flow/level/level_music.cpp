/*
 * Starts, stops and fades the music of a level, and fades that of the menus, each on a channel of
 * its own.
 */
#include "flow/level/level_music.hpp"

#include <utility>

#include "core/music.hpp"
#include "core/state.hpp"

namespace ronkoland {
namespace {

struct LevelMusic {
    bool pelimusasoi = false; ///< The level's track is playing.
};

} // namespace

void playLevelTrack(double volume) {
    perLevel<LevelMusic>().pelimusasoi = true;
    audio().play(kSceneMusicChannel, "sounds/" + level.pelimusatiedosto, Repeat::Forever);
    fadeLevelMusic(volume, 1000);
}

void stopLevelMusic() {
    // The flag is read and cleared in one step, so a second call does nothing, and a level that
    // never started its track leaves the channel alone.
    if (std::exchange(perLevel<LevelMusic>().pelimusasoi, false)) {
        audio().stop(kSceneMusicChannel);
    }
}

void fadeLevelMusic(double volume, double ms) { fadeChannel(kSceneMusicChannel, volume, ms); }

void fadeMenuMusic(double volume, double ms) { fadeChannel(kMenuMusicChannel, volume, ms); }

} // namespace ronkoland
