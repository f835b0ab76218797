#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.hpp"
#include "platform/screen.hpp"

namespace platform {

struct EngineOptions {
    std::string assetFolder;
    std::string dataFolder; ///< For the saved data and the photo library; made when first needed.
    std::uint64_t seed = 1;
    AudioOutput audio = AudioOutput::Silent;
    std::optional<ScreenOptions> screen; ///< Without one, everything runs but nothing is drawn.
};

/// Owns every service of the platform. While it lives, the free functions `stage()`, `physics()`,
/// `audio()` and the rest reach them; there is one at a time.
class Engine {
public:
    /// Throws std::runtime_error, worded for the player, when there are no assets or no display.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// One sixtieth of a second: touches, timers, tweens, physics, collision events, sound.
    /// The same seed and the same touches always give the same game.
    void step();

    /// Steps and draws in real time until the window is closed. Needs a screen.
    void run();

    /// Gives a screen to an engine that started without one.
    void openScreen(const ScreenOptions& options);

    struct Parts;

private:
    std::unique_ptr<Parts> _parts;
};

} // namespace platform
