#pragma once

#include <map>

#include "platform/backend/sdl.hpp"
#include "platform/display.hpp"

namespace platform {

/// Turns SDL's finger and mouse events into touches. The left button is one finger, the right another.
class Pointers {
public:
    /// `viewport` is in the window's own units, which on a dense display are not pixels.
    void handle(const SDL_Event& event, const Viewport& viewport);

private:
    void handleFinger(const SDL_TouchFingerEvent& finger, const Viewport& viewport);
    void handleMotion(const SDL_MouseMotionEvent& motion, const Viewport& viewport);

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;
    int _lastFingerId = 0;
};

} // namespace platform
