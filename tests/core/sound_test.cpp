/*
 * Checks sound at two levels: which plays the game asks for, and what the mixer then puts out. The
 * SoundTest cases count file names and channel numbers as aani and musiikki are called. The
 * MixTest cases restart with recorded output, start sounds in a callback, and draw samples in step
 * with the game, which level then reduces to a loudness. Since mixOf starts a fresh game for each
 * recording, two recordings can be compared sample by sample.
 */
#include <algorithm>
#include <ctime>

#include "core/music.hpp"
#include "support/game_test.hpp"

namespace ronkoland {
namespace {

using SoundTest = GameTest;
using Samples = std::vector<float>;

TEST_F(SoundTest, EffectsTakeTheirChannelsInTurnAndLongOnesTheLast) {
    std::vector<int> channels;
    audio().onPlay = [&](int channel, const std::string&) { channels.push_back(channel); };
    aani(Sound::Click);
    aani(Sound::SawEngine);
    aani(static_cast<Sound>(-19));
    for (int count = 0; count < 6; ++count) {
        aani(Sound::Coin);
    }
    // Nine calls give eight plays, as the value -19 plays nothing. Short effects go round channels
    // 3 to 10 and the saw engine goes to 11. Both the saw and the silent call still use up a turn:
    // after the click on 3 they skip 4 and 5, so the coins start at 6 and wrap to 3.
    EXPECT_EQ(channels, (std::vector{3, 11, 6, 7, 8, 9, 10, 3}));
}

TEST_F(SoundTest, ASplashIsHeardAtMostOnceInTwoSeconds) {
    // The calls come at 0, 500, 1000, 1500 and 2000 ms, so only the fifth is late enough to be
    // heard again.
    for (const int expected : {1, 1, 1, 1, 2}) {
        aani(Sound::Splash);
        EXPECT_EQ(heard("Splash"), expected);
        run(500);
    }
}

TEST_F(SoundTest, OneOfFourBirdsSingsOnEveryThirdCall) {
    for (int count = 0; count < 1200; ++count) {
        aani(Sound::Bird);
    }
    EXPECT_NEAR(heard("Lintu"), 400, 50);
    EXPECT_EQ(std::set(sounds.begin(), sounds.end()).size(), 4U);
}

TEST_F(SoundTest, ATrackRestartsAtFullVolumeAndAnUnknownOneIsSilence) {
    musiikki(kMenuTrack, 1);
    audio().fade(1, 0, 3000);
    run(1000);
    musiikki(kMenuTrack, 1);
    run(1000);
    EXPECT_EQ(heard("TaustaAlku"), 2);
    // The restart drops the running fade. If it had gone on, 2000 of its 3000 ms would be over and
    // the volume would be about 0.33.
    EXPECT_EQ(audio().volume(1), 1);
    musiikki(8, 1);
    EXPECT_EQ(audio().lastStarted(1), "");
}

/// Listens to what the mixer really puts out.
class MixTest : public GameTest {
protected:
    static constexpr std::size_t kSamplesPerStep = 2 * Audio::kRecordingRate / kStepsPerSecond;

    Samples record(double ms) {
        Samples mix(static_cast<std::size_t>(std::lround(ms / 1000 * kStepsPerSecond)) * kSamplesPerStep);
        for (std::size_t start = 0; start < mix.size(); start += kSamplesPerStep) {
            // Samples are drawn before the step, so whatever a step changes is heard from the next
            // chunk on.
            audio().record(std::span(mix).subspan(start, kSamplesPerStep));
            app->step();
        }
        return mix;
    }

    /// What a fresh game sounds like after `begin`.
    Samples mixOf(const Callback& begin, double ms = 2000) {
        restart({.audio = AudioOutput::Recorded, .title = false});
        begin();
        return record(ms);
    }

    // Gives the root mean square of the samples between two moments. The end is cut to the length
    // of the mix, so the default means "to the end". The range must hold at least one sample, or
    // the result is 0 / 0.
    static double level(const Samples& mix, double fromMs = 0, double toMs = 1e9) {
        const auto at = [&](double ms) {
            return std::min(mix.size(), static_cast<std::size_t>(ms / 1000 * Audio::kRecordingRate) * 2);
        };
        double sum = 0;
        for (std::size_t index = at(fromMs); index < at(toMs); ++index) {
            sum += mix[index] * mix[index];
        }
        return std::sqrt(sum / static_cast<double>(at(toMs) - at(fromMs)));
    }
};

/// The processor time that this thread has spent, in milliseconds: a busy machine leaves it alone.
double threadMs() {
    timespec now{};
    // This clock counts the calling thread only, so work done on other threads is not in the
    // measurement.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

TEST_F(MixTest, StartingAnySoundTakesASmallShareOfAFrame) {
    // A frame lasts 16.7 ms; starting a sound, and the step that first feeds it, may take a quarter of that.
    constexpr double kAllowedMs = 1000.0 / kStepsPerSecond / 4;
    restart({.audio = AudioOutput::Recorded, .title = false});
    Samples mix(kSamplesPerStep);
    double worst = 0;
    std::string slowest;
    for (const std::vector<std::string>& files : {trackFiles(), effectFiles()}) {
        for (const std::string& file : files) {
            const double start = threadMs();
            audio().play(5, file);
            app->step();
            audio().record(mix);
            if (const double spent = threadMs() - start; spent > worst) {
                worst = spent;
                slowest = file;
            }
        }
    }
    RecordProperty("slowest_start_ms", std::to_string(worst));
    EXPECT_LT(worst, kAllowedMs) << slowest;
}

TEST_F(MixTest, EveryFileThatTheGameCanAskForIsBakedAndHeard) {
    restart({.audio = AudioOutput::Recorded, .title = false});
    for (const std::vector<std::string>& files : {trackFiles(), effectFiles()}) {
        for (const std::string& file : files) {
            audio().play(1, file);
            EXPECT_GT(level(record(1000), 20), 0.001) << file;
        }
    }
}

TEST_F(MixTest, BothMusicChannelsAndTheEffectsSoundTogether) {
    const std::vector<Callback> parts{[] { musiikki(1, 1); }, [] { musiikki(1031, 2); }, [] { aani(Sound::Gong); },
                                      [] { aani(Sound::Fanfare); }, [] { aani(Sound::SawEngine); }};
    Samples rest = mixOf([&] {
        for (const Callback& part : parts) {
            part();
        }
    });
    for (const Callback& part : parts) {
        const Samples alone = mixOf(part);
        EXPECT_GT(level(alone), 0.01);
        // Takes each part, recorded alone, out of the mix of all five. Near silence remains only
        // if the mixer added every part unchanged; a missing, scaled or clipped one would leave a
        // residue.
        std::transform(rest.begin(), rest.end(), alone.begin(), rest.begin(), std::minus());
    }
    EXPECT_LT(level(rest), 1e-4);
}

TEST_F(MixTest, AnEffectIsOnItsOwnChannelAndEndsByItself) {
    const Samples gong = mixOf([] { aani(Sound::Gong); }, 6000);
    EXPECT_EQ(level(gong, 5500), 0);
    const Samples secondStopped = mixOf([] {
        aani(Sound::Gong);
        aani(Sound::Fanfare);
        // The gong took channel 3 and the fanfare 4, so this must leave the gong as loud as when
        // it plays alone.
        audio().stop(4);
    });
    EXPECT_NEAR(level(secondStopped), level(gong, 0, 2000), 1e-4);
}

TEST_F(MixTest, AFadeIsEvenAndANewOneGoesOnFromWhereItWas) {
    const Samples full = mixOf([] { musiikki(1, 1); }, 3000);
    const Samples faded = mixOf(
        [] {
            musiikki(1, 1);
            audio().fade(1, 0, 2000);
            after(1500, [] { audio().fade(1, 7, 1000); });
        },
        3000);
    // The first fade loses 0.5 a second: 0.75 at 500 ms and 0.25 at 1500 ms, where the second
    // starts. Its target of 7 counts as 1, so halfway, at 2000 ms, the gain is 0.25 + 0.75 / 2 =
    // 0.625. Dividing by the unfaded recording cancels the music's own changes in loudness.
    for (const auto& [ms, gain] : {std::pair{500, 0.75}, {1000, 0.5}, {1450, 0.275}, {2000, 0.625}, {2800, 1.0}}) {
        EXPECT_NEAR(level(faded, ms - 30, ms + 30) / level(full, ms - 30, ms + 30), gain, 0.04) << ms;
    }
}

TEST_F(MixTest, WithTheSoundOffThereIsSilence) {
    const Samples mix = mixOf([] {
        settings.sound = false;
        musiikki(1, 1);
        musiikki(1010, 2);
        aani(Sound::Explosion);
        aani(Sound::News);
    });
    EXPECT_EQ(sounds.size(), 4U);
    EXPECT_EQ(level(mix), 0);
}

TEST_F(MixTest, ALoopGoesRoundWithoutAGap) {
    const Samples once = mixOf([] { audio().play(1, "sounds/SoundMoposaha2.mp3"); }, 6000);
    const Samples looped = mixOf([] { aani(Sound::SawEngine); }, 16'000);
    // The search runs from the back, so the length is the index of the last sample that is not
    // zero, plus one. The sound has to end within the 6000 ms recorded, and the assertion keeps an
    // empty recording from reaching the modulo below with a length of zero.
    const auto last = std::find_if(once.rbegin(), once.rend(), [](float sample) { return sample != 0; });
    const auto length = static_cast<std::size_t>(once.rend() - last);
    ASSERT_GT(length, 10 * kSamplesPerStep);
    float worst = 0;
    for (std::size_t index = length; index < looped.size(); ++index) {
        worst = std::max(worst, std::abs(looped[index] - once[index % length]));
    }
    EXPECT_LT(worst, 0.001);
}

} // namespace
} // namespace ronkoland
