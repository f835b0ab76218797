#pragma once

#include <functional>

namespace ronkoland {

/// The few calls that go up the stack of folders. flow/wiring.cpp binds them all.
struct Hooks {
    /// Opens the title screen.
    std::function<void()> nimisetti = [] {};
};

inline Hooks hooks;

} // namespace ronkoland
