/*
 * Keeps the file, volume and fade of each channel here and passes changes on to the mixer if there
 * is one, so the bookkeeping is the same when nothing can be heard. step() drives both the fades
 * and the streams, and has to be called `kStepsPerSecond` times a second for fades to last as long
 * as asked.
 */
#include "platform/audio.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/assets.hpp"
#include "platform/backend/mixer.hpp"
#include "platform/timers.hpp"

namespace platform {

Audio::Audio(AudioOutput output) : _mixer(Mixer::open(output)) {}

// Defined here because deleting the Mixer needs its full type, which the header only declares.
Audio::~Audio() = default;

void Audio::play(int channel, const std::string& file, Repeat repeat) {
    // Stopping first means that a sound that fails below leaves the channel silent and without a
    // file.
    stop(channel);
    const std::string path = assets().path(file);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) {
        assets().reportFault(file, "there is no such sound");
        return;
    }
    if (_mixer && !_mixer->play(channel, path, repeat)) {
        assets().reportFault(file, "the sound cannot be decoded");
        return;
    }
    at(channel).file = file;
    if (onPlay) {
        onPlay(channel, file);
    }
}

void Audio::stop(int channel) {
    at(channel).file.clear();
    if (_mixer) {
        _mixer->stop(channel);
    }
}

void Audio::fade(int channel, double volume, double ms) {
    Channel& state = at(channel);
    state.fadeTarget = std::clamp(volume, 0.0, 1.0);
    state.fadeStepsLeft = static_cast<int>(std::lround(ms / 1000 * kStepsPerSecond));
    if (state.fadeStepsLeft <= 0) {
        applyVolume(channel, state.fadeTarget);
    }
}

void Audio::applyVolume(int channel, double volume) {
    at(channel).volume = volume;
    if (_mixer) {
        _mixer->setGain(channel, volume);
    }
}

void Audio::step() {
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        Channel& state = at(channel);
        if (state.fadeStepsLeft > 0) {
            // Covers one part in `fadeStepsLeft` of what remains, which makes equal steps: from 1
            // to 0 in four goes 0.75, 0.5, 0.25, 0.
            applyVolume(channel, std::lerp(state.volume, state.fadeTarget, 1.0 / state.fadeStepsLeft--));
        }
    }
    if (_mixer) {
        _mixer->feed();
    }
}

void Audio::setSuspended(bool suspended) {
    if (_mixer) {
        _mixer->setSuspended(suspended);
    }
}

void Audio::record(std::span<float> samples) {
    std::fill(samples.begin(), samples.end(), 0.0F);
    if (_mixer) {
        _mixer->record(samples);
    }
}

} // namespace platform
