#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "platform/audio.hpp"

namespace platform {

/// Streams sound files through OpenAL, one to a channel.
class Mixer {
public:
    /// Null for silent output, and when there is no sound device.
    static std::unique_ptr<Mixer> open(AudioOutput output);

    Mixer(ALCdevice* device, ALCcontext* context);
    ~Mixer();

    /// False when the file cannot be decoded.
    bool play(int channel, const std::string& path, Repeat repeat);
    void stop(int channel);
    void setGain(int channel, double gain);

    /// Decodes a little more of each sound. Call it at least twice a second.
    void feed();
    void setSuspended(bool suspended);
    void record(std::span<float> samples);

private:
    class Voice;
    Voice& voice(int channel) { return *_voices.at(static_cast<std::size_t>(channel - 1)); }

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<std::unique_ptr<Voice>> _voices;
};

} // namespace platform
