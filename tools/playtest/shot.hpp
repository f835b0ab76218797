#pragma once

#include <optional>
#include <string>

#include "core/state.hpp"

namespace ronkoland {

struct ShotOptions {
    std::string what; ///< A level, a scene or a screen.
    std::string path;
    std::optional<double> at; ///< Seconds into it.
    std::string dataFolder;   ///< A fresh one when empty.
    int players = 1;
    Language language = Language::English;
    int width = 1300;
    int height = 800;
    bool outlines = false;
    bool grid = false;
};

/// Saves a picture. Says why on stderr, and gives false, when it can't.
bool takeShot(const ShotOptions& options);

} // namespace ronkoland
