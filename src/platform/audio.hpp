#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace platform {

class Mixer;

enum class AudioOutput {
    Device,   ///< The sound card; silence if there is none.
    Silent,   ///< Keeps track of the channels but decodes nothing.
    Recorded, ///< Mixes only what Audio::record asks for.
};

enum class Repeat { Once, Forever };

/// Numbered channels that each play one sound file at a time, at a volume of their own.
/// Music and effects alike are streamed, so starting one never waits for a whole file.
class Audio {
public:
    static constexpr int kChannelCount = 11; ///< Numbered from 1.
    static constexpr int kRecordingRate = 44100;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// Plays an asset such as "sounds/click.mp3", cutting off what the channel was playing.
    void play(int channel, const std::string& file, Repeat repeat = Repeat::Once);
    void stop(int channel);
    /// What was last started on the channel, or nothing if it has been stopped since.
    const std::string& lastStarted(int channel) const { return at(channel).file; }

    /// 0 to 1; a channel keeps its volume from one sound to the next. Setting it ends a fade.
    double volume(int channel) const { return at(channel).volume; }
    void setVolume(int channel, double volume) { fade(channel, volume, 0); }
    /// Goes evenly from the current volume, in place of any fade under way.
    void fade(int channel, double volume, double ms);

    /// Told of every sound that starts.
    std::function<void(int channel, const std::string& file)> onPlay;

    /// Moves the fades on by one step and keeps the streams fed.
    void step();
    /// Holds all sound, as while the window is minimised.
    void setSuspended(bool suspended);
    /// With AudioOutput::Recorded: fills the span with the next of the mix, left and right in turn.
    void record(std::span<float> samples);

private:
    struct Channel {
        std::string file;
        double volume = 1;
        double fadeTarget = 1;
        int fadeStepsLeft = 0;
    };

    Channel& at(int channel) { return _channels.at(static_cast<std::size_t>(channel - 1)); }
    const Channel& at(int channel) const { return _channels.at(static_cast<std::size_t>(channel - 1)); }
    void applyVolume(int channel, double volume);

    std::array<Channel, kChannelCount> _channels;
    std::unique_ptr<Mixer> _mixer;
};

Audio& audio();

} // namespace platform
