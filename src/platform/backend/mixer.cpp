/*
 * Streams sound files through OpenAL, with one voice to a channel. A voice's buffers circulate:
 * played ones are reclaimed, refilled from the file and queued again, a few at each feed, so feed
 * has to be called before the queue runs out. The mix goes to the sound card, or to a loopback
 * device that renders when record asks for samples. Voices need the current context, so they are
 * made after it and destroyed before it.
 */
#include "platform/backend/mixer.hpp"

#include <array>
#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include "platform/log.hpp"

namespace platform {
namespace {

// About a tenth of a second to a buffer: quick to decode, and enough of them to ride out a stall.
constexpr sf_count_t kFramesPerBuffer = 4096;
// Eight full buffers last about 0.74 seconds at 44100 frames a second.
constexpr std::size_t kBuffersPerVoice = 8;
// Spreads the decoding: a new sound starts on two buffers, and later feeds fill the rest of the
// queue.
constexpr int kBuffersPerFeed = 2;

/// Null when there is none. That is no error, but the system's sound libraries would fill stderr with it.
ALCdevice* openSoundCard() {
    // The final 0 leaves a value already set in the environment alone.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Keeps a copy of stderr to put back afterwards. If no copy can be made, the device is opened
    // without hiding anything.
    const int errors = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (errors < 0) {
        return alcOpenDevice(nullptr);
    }
    if (const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    ::dup2(errors, STDERR_FILENO);
    ::close(errors);
    return device;
}

} // namespace

// One source with its buffers and its open file. Each buffer is either in `_idle` or queued on the
// source, so a full `_idle` means that nothing is queued.
class Mixer::Voice {
public:
    Voice() : _idle(kBuffersPerVoice) {
        alGenSources(1, &_source);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alGenBuffers(static_cast<ALsizei>(_idle.size()), _idle.data());
    }

    ~Voice() {
        // Buffers still queued can't be deleted, and stopping brings them all back into `_idle`
        // for the call below.
        stop();
        alDeleteSources(1, &_source);
        alDeleteBuffers(static_cast<ALsizei>(_idle.size()), _idle.data());
    }

    bool play(const std::string& path, Repeat repeat) {
        stop();
        // libsndfile wants the format field cleared before it opens a file for reading.
        _info = {};
        _file.reset(sf_open(path.c_str(), SFM_READ, &_info));
        _repeat = repeat;
        feed();
        // At least one buffer was queued if the file opened and gave any frames; otherwise all
        // eight are still idle.
        return _idle.size() < kBuffersPerVoice;
    }

    void stop() {
        _file.reset();
        // Stopping the source marks its whole queue as processed, so the reclaim that follows gets
        // every buffer back.
        alSourceStop(_source);
        reclaim();
    }

    void setGain(double gain) const { alSourcef(_source, AL_GAIN, static_cast<float>(gain)); }

    void feed() {
        // The file is closed once a sound has been read to its end; what is queued then plays out
        // without more feeding.
        if (!_file) {
            return;
        }
        // Asked before reclaiming: a source that has run dry would replay whatever is left queued.
        const bool playing = query(AL_SOURCE_STATE) == AL_PLAYING;
        reclaim();
        for (int count = 0; count < kBuffersPerFeed && _file && !_idle.empty(); ++count) {
            queueNext();
        }
        // Starts a new sound, and also restarts one whose queue ran dry between feeds.
        if (!playing) {
            alSourcePlay(_source);
        }
    }

private:
    ALint query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void reclaim() {
        // Unqueues the oldest buffer first, writing its name straight into a new slot of `_idle`.
        for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(_source, 1, &_idle.emplace_back());
        }
    }

    /// Fills the span, going round a looped file. Gives how many frames there were.
    sf_count_t decode(std::span<float> samples) {
        sf_count_t frames = sf_readf_float(_file.get(), samples.data(), kFramesPerBuffer);
        // With 1000 frames left in a looped file, the other 3096 come from its start, so the loop
        // has no gap. It goes round once per call; a file shorter than a buffer therefore gives a
        // shorter buffer.
        if (frames < kFramesPerBuffer && _repeat == Repeat::Forever && sf_seek(_file.get(), 0, SEEK_SET) == 0) {
            frames += sf_readf_float(_file.get(), samples.data() + frames * _info.channels, kFramesPerBuffer - frames);
        }
        return frames;
    }

    void queueNext() {
        const auto width = static_cast<std::size_t>(_info.channels);
        std::vector<float> decoded(kFramesPerBuffer * width);
        const auto frames = static_cast<std::size_t>(decode(decoded));
        // Nothing more to read, so closing the file ends the feeding of this voice.
        if (frames == 0) {
            _file.reset();
            return;
        }
        // Always as stereo, which OpenAL passes straight through instead of placing it in a room.
        std::vector<std::array<float, 2>> stereo(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // Mono goes to both sides; of more than two channels, the first two are kept.
            stereo[frame] = {decoded[frame * width], decoded[frame * width + (width > 1 ? 1 : 0)]};
        }
        alBufferData(_idle.back(), AL_FORMAT_STEREO_FLOAT32, stereo.data(),
                     static_cast<ALsizei>(frames * sizeof(stereo[0])), _info.samplerate);
        alSourceQueueBuffers(_source, 1, &_idle.back());
        _idle.pop_back();
    }

    ALuint _source = 0;
    std::vector<ALuint> _idle;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> _file{nullptr, sf_close};
    SF_INFO _info{};
    Repeat _repeat = Repeat::Once;
};

std::unique_ptr<Mixer> Mixer::open(AudioOutput output) {
    if (output == AudioOutput::Silent) {
        return nullptr;
    }
    // Pairs of attribute and value, ended by a 0. A loopback device has no hardware format to fall
    // back on, so it must be told one.
    constexpr std::array<ALCint, 7> kRecordingFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                     ALC_STEREO_SOFT,
                                                     ALC_FORMAT_TYPE_SOFT,
                                                     ALC_FLOAT_SOFT,
                                                     ALC_FREQUENCY,
                                                     Audio::kRecordingRate,
                                                     0};
    const bool recorded = output == AudioOutput::Recorded;
    ALCdevice* device = recorded ? alcLoopbackOpenDeviceSOFT(nullptr) : openSoundCard();
    ALCcontext* context =
        device != nullptr ? alcCreateContext(device, recorded ? kRecordingFormat.data() : nullptr) : nullptr;
    // Either step may have failed. A device without a context is closed again, and the null result
    // makes Audio carry on in silence.
    if (context == nullptr) {
        if (device != nullptr) {
            alcCloseDevice(device);
        }
        logLine("No sound device: playing silently.");
        return nullptr;
    }
    return std::make_unique<Mixer>(device, context);
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    // Must come before the voices, whose constructors create their sources and buffers in the
    // current context.
    alcMakeContextCurrent(_context);
    for (int channel = 1; channel <= Audio::kChannelCount; ++channel) {
        _voices.push_back(std::make_unique<Voice>());
    }
}

Mixer::~Mixer() {
    // The voices delete their OpenAL objects while the context is still current. Only then can it
    // be released and destroyed, and the device closed after it.
    _voices.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

bool Mixer::play(int channel, const std::string& path, Repeat repeat) { return voice(channel).play(path, repeat); }

void Mixer::stop(int channel) { voice(channel).stop(); }

void Mixer::setGain(int channel, double gain) { voice(channel).setGain(gain); }

void Mixer::feed() {
    for (const auto& each : _voices) {
        each->feed();
    }
}

// Pauses the device instead of the sources, so each voice keeps its place and its playing state.
void Mixer::setSuspended(bool suspended) { suspended ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device); }

void Mixer::record(std::span<float> samples) {
    // The count is in frames of two samples: a span of 1024 floats asks for 512.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace platform
