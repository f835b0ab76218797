/*
 * Holds the platform's services in one Parts object and lets free functions reach them through the
 * pointer `current`. Engine::step advances the game by one fixed step, and Engine::run turns
 * elapsed real time into a number of such steps and then draws once for all of them.
 */
#include "platform/engine.hpp"

#include <chrono>
#include <thread>

#include "platform/backend/font.hpp"
#include "platform/backend/pacer.hpp"
#include "platform/platform.hpp"

namespace platform {
namespace {

Engine::Parts* current = nullptr;

/// Makes the parts reachable from before the first is made until after the last is gone.
struct Registration {
    explicit Registration(Engine::Parts* parts) {
        if (current != nullptr) {
            fatal("there can be only one engine at a time");
        }
        // Set while the other parts are still being built, so a part's constructor may use the
        // free functions only for parts declared above it.
        current = parts;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { current = nullptr; }
};

Engine::Parts& parts() {
    if (current == nullptr) {
        fatal("the platform was used without an engine");
    }
    return *current;
}

} // namespace

struct Engine::Parts {
    explicit Parts(const EngineOptions& options)
        : registration(this), assets(options.assetFolder), chance(options.seed), audio(options.audio),
          store(options.dataFolder + "/data.txt"), services(options.dataFolder), particles(~options.seed) {}

    // In the order of need: nodes hold bodies and textures, so the display comes last and goes first.
    Registration registration;
    Assets assets;
    Typeface typeface;
    Clock clock;
    Random chance;
    Audio audio;
    Store store;
    Services services;
    Touches touches;
    Physics physics;
    std::unique_ptr<Screen> screen;
    Timers timers{clock};
    Tweens tweens{clock};
    // Gets its own seed, the bitwise inverse of the one given to `chance`.
    Particles particles;
    Display display;
};

Assets& assets() { return parts().assets; }
Typeface& typeface() { return parts().typeface; }
double now() { return parts().clock.ms(); }
Random& chance() { return parts().chance; }
Audio& audio() { return parts().audio; }
Store& store() { return parts().store; }
Services& services() { return parts().services; }
Touches& touches() { return parts().touches; }
Physics& physics() { return parts().physics; }
// Null as long as the engine has no screen, so callers have to check.
Screen* screen() { return parts().screen.get(); }
Timers& timers() { return parts().timers; }
Tweens& tweens() { return parts().tweens; }
Particles& particles() { return parts().particles; }
Display& display() { return parts().display; }

Engine::Engine(const EngineOptions& options) : _parts(std::make_unique<Parts>(options)) {
    if (options.screen) {
        openScreen(*options.screen);
    }
}

// Defined here because deleting the parts needs their complete type, which the header only
// declares.
Engine::~Engine() = default;

void Engine::openScreen(const ScreenOptions& options) {
    if (_parts->screen) {
        fatal("the engine already has a screen");
    }
    _parts->screen = std::make_unique<Screen>(options);
}

// The order matters. The clock moves first, so that timers and tweens work with the new time.
void Engine::step() {
    Parts& all = *_parts;
    all.clock.advance();
    all.touches.deliver(all.display.root());
    all.timers.fireDue();
    all.tweens.advance();
    all.physics.step();
    all.timers.notePhysicsStep();
    // Handlers run only now because Box2D forbids changing its world in the middle of a step.
    all.physics.deliverEvents();
    all.audio.step();
    // Comes last, so a node removed by any handler above stays in memory until that handler has
    // returned.
    all.display.freeRemoved();
}

void Engine::run() {
    using RealClock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    // Dereferenced without a check, so a screen must have been opened before.
    Screen& window = *_parts->screen;
    auto lastFrame = RealClock::now();
    Pacer pacer;
    while (window.pollEvents()) {
        if (window.isMinimised()) {
            _parts->audio.setSuspended(true);
            while (window.isMinimised()) {
                // Sleeps until something happens instead of spinning while nothing can be seen.
                window.waitForEvent();
                if (!window.pollEvents()) {
                    return;
                }
            }
            _parts->audio.setSuspended(false);
            // Leaves the time spent minimised out of the count. Otherwise ten seconds away would
            // ask for 600 steps at sixty per second.
            lastFrame = RealClock::now();
        }

        const auto frameStart = RealClock::now();
        // The pacer gets elapsed time as a fractional number of steps, so 0.025 s is 1.5 steps at
        // sixty per second, and answers with a whole number.
        const int steps = pacer.stepsFor(Seconds(frameStart - lastFrame).count() * kStepsPerSecond);
        lastFrame = frameStart;
        if (steps == 0) {
            // Nothing has changed, so there is nothing new to draw.
            std::this_thread::sleep_for(Seconds(pacer.timeToNextStep() * kStepSeconds));
            continue;
        }
        for (int taken = 0; taken < steps; ++taken) {
            step();
        }
        window.draw();
        window.present();
    }
}

} // namespace platform
