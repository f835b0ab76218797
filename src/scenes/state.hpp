#pragma once

#include <map>
#include <string>

#include "core/state.hpp"
#include "scenes/storyboard.hpp"

namespace ronkoland {

/// The scene that is playing. Each scene starts with a fresh one.
struct Scene {
    int juonikpl = 0;        ///< Its code.
    Storyboard storyboard;   ///< Its steps.
    int juonikohta = 0;      ///< The step that ran last, from 1; 0 once the curtain has closed.
    Timer juonitimer;        ///< Runs the next step.
    bool skippaa = false;    ///< A skip was asked for and is still to be taken.
    std::string juonifontti; ///< The font of its texts.

    NodeHandle theatre;                                    ///< Holds the four layers and the mask layer.
    NodeHandle juonimaskigroup;                            ///< The mask layer: curtain, skip control and caption.
    std::map<std::string, NodeHandle, std::less<>> jsetti; ///< The pictures that the script has named.
    std::vector<NodeHandle> bubbles;                       ///< The speech bubbles that are up, the newest last.
    NodeHandle caption;
};

inline Scene& currentScene() { return perGame<Scene>(); }

} // namespace ronkoland
