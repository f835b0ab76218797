/*
 * Translates SDL events into posts to the shared touches(), with positions turned into design
 * units by the viewport. Fingers get ids that count up from 1 and stay in the map from landing
 * until they lift or leave the window; the mouse buttons have fixed negative ids, so the two kinds
 * cannot clash. Losing the focus cancels every touch and forgets the fingers, whose later events
 * are then ignored until they land again.
 */
#include "platform/backend/pointers.hpp"

namespace platform {
namespace {

/// Below 0, where no real finger's id is.
int idOfButton(int button) { return -button; }

} // namespace

void Pointers::handle(const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger, viewport); break;
    case SDL_MOUSEMOTION: handleMotion(event.motion, viewport); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
            const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
            touches().post(idOfButton(event.button.button), phase, viewport.toDesign({event.button.x, event.button.y}));
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            touches().cancelAll();
            // Must go with the cancelling, or a finger still down would go on moving a touch that
            // is over.
            _fingers.clear();
        }
        break;
    default: break;
    }
}

void Pointers::handleFinger(const SDL_TouchFingerEvent& finger, const Viewport& viewport) {
    const std::pair key(finger.touchId, finger.fingerId);
    // SDL gives a finger's place as a fraction of the window: in one of 800 by 600, {0.5, 0.25}
    // becomes {400, 150}.
    const Vec2 position = viewport.toDesign(viewport.window * Vec2{finger.x, finger.y});
    if (finger.type == SDL_FINGERDOWN) {
        // Each landing gets a new id, even if SDL uses the same finger id again.
        _fingers[key] = ++_lastFingerId;
        touches().post(_lastFingerId, TouchPhase::Began, position);
    } else if (const auto known = _fingers.find(key); known != _fingers.end()) {
        const bool inside = Rect{{0, 0}, {1, 1}}.contains({finger.x, finger.y});
        const TouchPhase phase = finger.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
        // Outside the window even a lift counts as cancelled.
        touches().post(known->second, inside ? phase : TouchPhase::Cancelled, position);
        if (!inside || phase == TouchPhase::Ended) {
            _fingers.erase(known);
        }
    }
}

void Pointers::handleMotion(const SDL_MouseMotionEvent& motion, const Viewport& viewport) {
    // While a button is held, SDL goes on reporting the mouse outside the window.
    const Vec2 point{motion.x, motion.y};
    const TouchPhase phase = Rect{{}, viewport.window}.contains(point) ? TouchPhase::Moved : TouchPhase::Cancelled;
    for (const int button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT}) {
        // The state has a bit for each held button. With both held, one motion posts two touches
        // at the same point; with neither, it posts none.
        if ((motion.state & static_cast<Uint32>(SDL_BUTTON(button))) != 0) {
            touches().post(idOfButton(button), phase, viewport.toDesign(point));
        }
    }
}

} // namespace platform
