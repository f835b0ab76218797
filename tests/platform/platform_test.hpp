#pragma once

#include <functional>

#include "support/game_test.hpp"

namespace platform {

using ronkoland::isNear;
using ronkoland::TemporaryFolder;

/// A bare engine, whose asset folder holds the font and whatever the test adds.
class PlatformTest : public testing::Test {
protected:
    PlatformTest();

    /// Starts a new engine, which sees the assets that have been added.
    void restart(AudioOutput audio = AudioOutput::Silent);
    void step(int count = 1);
    void run(double ms) { step(static_cast<int>(std::lround(ms / 1000 * kStepsPerSecond))); }

    /// Paints a picture of one pixel to a design unit, and lists it.
    void addPicture(const std::string& name, int width, int height, const std::function<Color(int x, int y)>& paint);
    void addFile(const std::string& name, std::string_view content);
    std::string pathOf(const std::string& name) const { return _folder.path() + "/" + name; }

private:
    TemporaryFolder _folder;
    std::string _pictureList;

protected:
    std::optional<Engine> engine;
};

} // namespace platform
