/*
 * Plays the game in fixed steps with no window: the constructor sets up the engine and starts the
 * game, and time then passes only through step(), which run, runUntil and each touch call. A
 * screen is opened on first request.
 */
#include "harness/headless_game.hpp"

#include <cstdlib>
#include <filesystem>

#include "core/state.hpp"
#include "flow/wiring.hpp"
#include "platform/files.hpp"

namespace ronkoland {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "ronkoland-XXXXXX") {
    // mkdtemp writes the real name over the X's in place, so _path is right only after this call.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With the error code a failed deletion doesn't throw, which would end the program from a
    // destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::string bakedAssets() { return programFolder() + "/assets"; }

// _freshFolder is declared first and _engine last, so the folder is there before the engine and
// outlives it.
HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : _dataFolder(options.dataFolder.empty() ? _freshFolder.path() : options.dataFolder), _seed(options.seed),
      _screenSize(options.screenSize), _patient(options.patient),
      _engine({.assetFolder = bakedAssets(), .dataFolder = _dataFolder, .seed = options.seed, .audio = options.audio}) {
    startGame(options.title ? FirstScreen::Title : FirstScreen::None);
}

HeadlessGame::~HeadlessGame() { forgetGame(); }

void HeadlessGame::run(double ms) {
    // Rounds to whole steps; less than half a step plays nothing.
    for (long steps = std::lround(ms / 1000 * kStepsPerSecond); steps > 0; --steps) {
        step();
    }
}

bool HeadlessGame::runUntil(const std::function<bool()>& condition, double mostMs) {
    // The condition is tested before the clock, so one that holds just at the deadline still
    // counts.
    for (const double end = now() + mostMs; !condition(); step()) {
        if (now() >= end) {
            return false;
        }
    }
    return true;
}

void HeadlessGame::touch(int finger, TouchPhase phase, Vec2 point) {
    touches().post(finger, phase, point);
    step();
}

void HeadlessGame::tap(Vec2 point, int finger) {
    press(point, finger);
    lift(point, finger);
}

Screen& HeadlessGame::screen() {
    if (platform::screen() == nullptr) {
        _engine.openScreen({.width = static_cast<int>(_screenSize.x),
                            .height = static_cast<int>(_screenSize.y),
                            .offscreen = true,
                            .patient = _patient});
    }
    return *platform::screen();
}

} // namespace ronkoland
