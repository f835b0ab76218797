/*
 * Plays music by looking a number up in a table of tracks. musiikki derives settings.volyymi from
 * the sound switch, and fadeChannel scales by that value, so a fade to 0.5 stays at 0 while it is
 * 0.
 */
#include "core/music.hpp"

#include <array>

#include "core/state.hpp"

namespace ronkoland {
namespace {

struct Track {
    int number;
    const char* file;
    // Tracks loop unless their row says Once.
    Repeat repeat = Repeat::Forever;
};

constexpr auto kTracks = std::to_array<Track>({
    {kMenuTrack, "sounds/TaustaAlku.wav"},
    {1, "sounds/TaustaJungle.mp3"},
    {2, "sounds/TaustaTemppeli.mp3"},
    {3, "sounds/TaustaKiina.mp3"},
    {4, "sounds/TaustaKungFu.mp3"},
    {5, "sounds/TaustaSetti2.mp3"},
    {6, "sounds/TaustaRantsu.mp3"},
    {7, "sounds/TaustaRauhallinen.mp3"},
    {101, "sounds/TaustaZombie.mp3"},
    {102, "sounds/TaustaTalvi.mp3"},
    {1010, "sounds/TaustaJuoni1.mp3", Repeat::Once},
    {1020, "sounds/TaustaJungle.mp3"},
    {1021, "sounds/TaustaLuola.wav"},
    {1022, "sounds/TaustaTemppeli.mp3"},
    {1030, "sounds/TaustaKiina.mp3", Repeat::Once},
    {1031, "sounds/TaustaTuuli.mp3"},
    {1040, "sounds/TaustaKungFu.mp3", Repeat::Once},
    {1060, "sounds/TaustaRantsu.mp3"},
    {1070, "sounds/TaustaSade.mp3"},
    {1101, "sounds/TaustaZombie.mp3"},
    {1102, "sounds/TaustaTalvi.mp3"},
});

} // namespace

// The channel is stopped before the lookup, so an unknown number leaves it silent. With the sound
// off, the track still starts, at volume 0.
void musiikki(int track, int channel) {
    settings.volyymi = settings.sound ? 1 : 0;
    audio().stop(channel);
    audio().setVolume(channel, settings.volyymi);
    // The loop doesn't stop at a match, so numbers must stay unique, or several files would start
    // on one channel.
    for (const Track& each : kTracks) {
        if (each.number == track) {
            audio().play(channel, each.file, each.repeat);
        }
    }
}

void fadeChannel(int channel, double volume, double ms) { audio().fade(channel, volume * settings.volyymi, ms); }

// A file used by several tracks is listed once for each, as TaustaJungle.mp3 is for 1 and 1020.
std::vector<std::string> trackFiles() {
    std::vector<std::string> files;
    files.reserve(kTracks.size());
    for (const Track& track : kTracks) {
        files.emplace_back(track.file);
    }
    return files;
}

} // namespace ronkoland
