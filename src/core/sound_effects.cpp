/*
 * Plays effects by looking them up in one table of files. Each call to aani steps to the next
 * channel of a ring that is shared for the whole run, and playEffect then draws a variant and
 * plays it there or on the long channel. The same table gives effectFiles its list, so an effect
 * that is added to it is both playable and listed.
 */
#include "core/sound_effects.hpp"

#include <algorithm>
#include <array>

#include "core/state.hpp"

namespace ronkoland {
namespace {

constexpr double kSplashPause = 2000;

/// An effect plays one of the files from `first` to `last`, put in place of the {} in its name.
struct Entry {
    Sound sound;
    std::string_view file;
    // An entry without numbers keeps 0 for both bounds. It then has exactly one variant, and
    // formatting ignores the number because the name has no {}.
    int first = 0;
    int last = 0;
    // Bird has files 1 to 4 and 8 silent draws, so a number from 1 to 12 is drawn and 5 to 12 play
    // nothing: 4 in 12 are heard.
    int silentDraws = 0; ///< Further, equally likely outcomes that play nothing.

    std::string path(int variant) const { return fmt::format(fmt::runtime(file), variant); }
};

constexpr auto kEffects = std::to_array<Entry>({
    {Sound::Click, "sounds/SoundBongo.mp3"},
    {Sound::Elephant, "sounds/SoundNorsu{}.mp3", 1, 3},
    {Sound::Monkey, "sounds/Soundmonkey{}.mp3", 1, 5},
    {Sound::SnakeLunge, "sounds/Soundsnake11.mp3"},
    {Sound::SnakeHiss, "sounds/Soundsnake22.mp3"},
    {Sound::Munch, "sounds/Soundmums2.mp3"},
    {Sound::CrocodileLunge, "sounds/Soundkroko{}.mp3", 2, 3},
    {Sound::CrocodileBite, "sounds/Soundkroko1.mp3"},
    {Sound::DeathCry, "sounds/Soundkuolo.mp3"},
    {Sound::MonkeyCry, "sounds/Soundmonkey{}.mp3", 6, 7},
    {Sound::Kiss, "sounds/Soundsuukko2.mp3"},
    {Sound::ScoreTick, pisteaani},
    {Sound::Splash, "sounds/SoundSplash.mp3"},
    {Sound::Explosion, "sounds/SoundPommi.mp3"},
    {Sound::Ninja, "sounds/SoundNinja{}.mp3", 1, 5},
    {Sound::Splat, "sounds/SoundSplat{}.mp3", 1, 2},
    {Sound::Telephone, "sounds/SoundPuhelin.mp3"},
    {Sound::MonkeyCall, "sounds/Soundmonkey5.mp3"},
    {Sound::NinjaCall, "sounds/SoundNinja2.mp3"},
    {Sound::Helicopter, "sounds/SoundHelikopteri1.mp3"},
    {Sound::Aeroplane, "sounds/SoundLentsikka.mp3"},
    {Sound::Panda, "sounds/SoundPanda1.mp3"},
    {Sound::Bird, "sounds/SoundLintu{}.mp3", 1, 4, 8},
    {Sound::Thunder, "sounds/SoundUkkonen{}.mp3", 1, 4},
    {Sound::Neigh, "sounds/SoundHirnu{}.mp3", 1, 2},
    {Sound::Clink, "sounds/SoundKling.mp3"},
    {Sound::Gong, "sounds/SoundKong.mp3"},
    {Sound::SawStart, "sounds/SoundMoposaha1.mp3"},
    {Sound::SawEngine, "sounds/SoundMoposaha2.mp3"},
    {Sound::Fanfare, "sounds/SoundFanfaari.mp3"},
    {Sound::HeroCall, "sounds/SoundNorsu3.mp3"},
    {Sound::Zombie, "sounds/SoundZombi{}.mp3", 1, 6},
    {Sound::News, "sounds/ZombiNews.mp3"},
    {Sound::Whoosh, "sounds/SoundWoosh.mp3"},
    {Sound::Lever, "sounds/SoundVipu.mp3"},
    {Sound::Crash, "sounds/SoundCrash.mp3"},
    {Sound::Energy, "sounds/SoundEnergy2.mp3"},
    {Sound::Coin, "sounds/Soundraha.mp3"},
});

struct Effects {
    // It starts one below the first channel because aani steps forward before it plays, so the
    // first effect gets channel 3.
    int SoundKanava = kFirstEffectChannel - 1; ///< The effect channel that was used last.
    Timer vesiaani;                            ///< Runs while the splash is blocked.
};

void playEffect(const Entry& effect, Effects& effects) {
    if (effect.sound == Sound::Splash) {
        if (effects.vesiaani) {
            return;
        }
        // The callback is empty because only the fact that the timer is running matters.
        effects.vesiaani = after(kSplashPause, [] {});
    }
    const int variant = chance().between(effect.first, effect.last + effect.silentDraws);
    if (variant > effect.last) {
        return;
    }
    const bool loops = effect.sound == Sound::SawEngine;
    // The saw's engine and the news play outside the ring, where a run of short effects cannot
    // take their channel. They share it with each other.
    const int channel = loops || effect.sound == Sound::News ? kLongEffectChannel : effects.SoundKanava;
    audio().setVolume(channel, settings.volyymi);
    audio().play(channel, effect.path(variant), loops ? Repeat::Forever : Repeat::Once);
}

} // namespace

void aani(Sound effect) {
    auto& effects = perGame<Effects>();
    // The ring runs from 3 to 10, so the ninth effect in a row reuses the channel of the first.
    // The step is taken before the lookup, so an effect that turns out silent, blocked or unknown
    // uses up a channel too.
    effects.SoundKanava = effects.SoundKanava < kLastEffectChannel ? effects.SoundKanava + 1 : kFirstEffectChannel;
    audio().setVolume(effects.SoundKanava, settings.volyymi);
    const auto* found =
        std::find_if(kEffects.begin(), kEffects.end(), [&](auto& each) { return each.sound == effect; });
    if (found != kEffects.end()) {
        playEffect(*found, effects);
    }
}

void aani(std::optional<Sound> effect) {
    if (effect) {
        aani(*effect);
    }
}

void arvoaani() {
    // Only 1 to 12 have entries in the table, so 38 of the 50 numbers are silent. A number such as
    // 37 is still a valid Sound value, as the enum is stored as an int, and simply finds no entry.
    const int aaninro = chance().between(1, 50);
    aani(static_cast<Sound>(aaninro));
}

// A file that two effects share is listed twice, as SoundBongo.mp3 is for Click and ScoreTick.
// Silent draws add nothing.
std::vector<std::string> effectFiles() {
    std::vector<std::string> files;
    for (const Entry& effect : kEffects) {
        for (int variant = effect.first; variant <= effect.last; ++variant) {
            files.push_back(effect.path(variant));
        }
    }
    return files;
}

} // namespace ronkoland
