#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/prelude.hpp"
#include "platform/engine.hpp"

namespace ronkoland {

/// A new, empty folder that is deleted with this.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

/// The folder of the assets that were baked with this program.
std::string bakedAssets();

struct HeadlessOptions {
    std::uint64_t seed = 1;
    std::string dataFolder; ///< A fresh one when empty.
    AudioOutput audio = AudioOutput::Silent;
    Vec2 screenSize{1300, 800}; ///< In pixels, should a picture be taken.
    bool title = true;          ///< Start at the title screen; else with nothing on the screen.
    bool patient = true;        ///< Each picture is decoded before the frame that shows it; else as in a window.
};

/// The real game with no window and no sound card, run as fast as the processor allows.
class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessOptions& options = {});
    ~HeadlessGame();

    void step() {
        if (beforeEachStep) {
            beforeEachStep();
        }
        _engine.step();
        if (afterEachStep) {
            afterEachStep();
        }
    }
    /// Lets so much game time pass.
    void run(double ms);
    /// Runs until the condition holds. False if it still doesn't after `mostMs`.
    bool runUntil(const std::function<bool()>& condition, double mostMs);

    // A finger, in design units. Each call takes one step.
    void press(Vec2 point, int finger = 1) { touch(finger, TouchPhase::Began, point); }
    void drag(Vec2 point, int finger = 1) { touch(finger, TouchPhase::Moved, point); }
    void lift(Vec2 point, int finger = 1) { touch(finger, TouchPhase::Ended, point); }
    void tap(Vec2 point, int finger = 1);

    /// The screen, which is opened when first needed. Ask for it before the game captures it.
    Screen& screen();
    bool savePicture(const std::string& path) { return screen().savePng(path); }

    const std::string& dataFolder() const { return _dataFolder; }

    /// Around every step, such as for timing frames and drawing them.
    std::function<void()> beforeEachStep;
    std::function<void()> afterEachStep;
    std::uint64_t seed() const { return _seed; }

private:
    void touch(int finger, TouchPhase phase, Vec2 point);

    TemporaryFolder _freshFolder;
    std::string _dataFolder;
    std::uint64_t _seed;
    Vec2 _screenSize;
    bool _patient;
    Engine _engine;
};

} // namespace ronkoland
