#pragma once

#include <functional>

namespace ronkoland {

/// The few calls that go up the stack of folders. flow/wiring.cpp binds them all.
struct Hooks {
    /// Opens the title screen.
    std::function<void()> nimisetti = [] {};
    /// Plays a story scene. While it is empty, the game goes straight on.
    std::function<void(int scene)> juonisetti;
    /// Runs a level's definition. A test puts a level of its own here.
    std::function<void(int chapterNumber, int levelNumber)> chapter;
    /// Builds the chosen level under its card, as a story scene's end does.
    std::function<void()> aloitaLevel2;
    /// Opens an instruction page, as the last story scene's end does.
    std::function<void(int page, bool series, bool titleMode)> ohjeet;
};

inline Hooks hooks;

} // namespace ronkoland
