#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/looks.hpp"

namespace platform {

struct ScreenOptions {
    std::string title;
    int width = 1300; ///< A window is made smaller if the desktop is.
    int height = 800;
    bool fullscreen = false;
    /// Draws into memory, with no window and no display, exactly as it would in a window.
    bool offscreen = false;
    /// Waits for each picture to be decoded before drawing the frame that first shows it, as pictures taken for
    /// a look should. A window makes do with what is ready and keeps its pace.
    bool patient = false;
};

/// The pixels of one frame.
struct Screenshot {
    Color at(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Where the display tree is drawn and touches come from.
class Screen {
public:
    /// Throws std::runtime_error when there is no display, or nothing to draw with.
    explicit Screen(const ScreenOptions& options);
    ~Screen();

    /// Draws the display tree.
    void draw();
    /// Shows what was drawn, waiting for the display if it can.
    void present();
    /// Posts what the player has done as touches. False once the window has been closed.
    bool pollEvents();
    /// Sleeps until something happens to the window.
    void waitForEvent();

    bool isMinimised() const;
    void setIcon(const std::string& picture);

    // Each of these draws the tree as it is now.
    std::shared_ptr<const Capture::Pixels> capture();
    Screenshot screenshot();
    /// Says why on stderr when it fails.
    bool savePng(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

/// Null while the game runs without one.
Screen* screen();

} // namespace platform
