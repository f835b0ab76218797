/*
 * Lets a finger drag the open menu page while the backdrop's pieces follow at a fraction of its
 * travel. A press records where the page and the pieces stand, and each move that belongs to that
 * press is worked out from this record and the whole travel so far, so rounding does not build up.
 * Touches on the surface also send the mascot away, and a slide can deselect a tile.
 */
#include "flow/menus/drag.hpp"

#include <algorithm>

#include "core/sound_effects.hpp"
#include "flow/menus/mascot.hpp"
#include "flow/menus/open_page.hpp"
#include "flow/menus/side_buttons.hpp"
#include "flow/menus/tiles.hpp"

namespace ronkoland {
namespace {

/// Scrolled this far, the chapter page no longer needs to say that there is more.
constexpr double kMoreButtonLimit = -375;

struct Drag {
    std::vector<ParallaxPiece> pieces;
    // How things stood when the finger came down.
    std::optional<Touch> finger;
    Vec2 pageStart;
    // Runs parallel to the pieces, index for index, and is refilled at each press.
    std::vector<Vec2> pieceStarts;
};

bool isWithin(double value, ScrollRange range) { return value > range.least && value < range.most; }
double clampTo(double value, ScrollRange range) { return std::clamp(value, range.least, range.most); }

void beginDrag(Drag& drag, const Touch& touch) {
    drag.finger = touch;
    drag.pageStart = openPage().valikkoGroup->position();
    drag.pieceStarts.clear();
    for (const ParallaxPiece& piece : drag.pieces) {
        drag.pieceStarts.push_back(piece.node->position());
    }
    aani(Sound::Click);
}

void followFinger(const Drag& drag, Vec2 travel) {
    const OpenPage& page = openPage();
    const Vec2 wanted = drag.pageStart + travel;
    for (std::size_t i = 0; i < drag.pieces.size(); ++i) {
        const auto& [node, depth] = drag.pieces[i];
        // Each axis is tested by itself, so a page stopped at its side can still move up and down.
        // Past a limit the pieces stay where the last move left them, while the page is clamped to
        // the edge.
        if (isWithin(wanted.x, page.scrollX)) {
            // A piece that started at 600 with a depth of 2 stands at 650 after a travel of 100.
            node->setX(drag.pieceStarts[i].x + travel.x / depth.x);
        }
        if (isWithin(wanted.y, page.scrollY)) {
            node->setY(drag.pieceStarts[i].y + travel.y / depth.y);
        }
    }
    page.valikkoGroup->setPosition({clampTo(wanted.x, page.scrollX), clampTo(wanted.y, page.scrollY)});
    // A page that is still fading in has an alpha below 1 and does not dismiss the button yet.
    if (page.valikkoGroup->y() < kMoreButtonLimit && page.valikkoGroup->alpha() == 1) {
        dismissMoreButton();
    }
}

bool onMenuDrag(Drag& drag, const Touch& touch) {
    sendMascotAway();
    if (touch.began()) {
        beginDrag(drag, touch);
    } else if (touch.phase == TouchPhase::Moved) {
        deselectTileIfSlid(touch);
        // The mouse has the same id each time, and a button may have taken its last lift and this press.
        if (drag.finger && drag.finger->id == touch.id && drag.finger->start == touch.start) {
            followFinger(drag, touch.position - touch.start);
        }
    }
    return false;
}

} // namespace

void layDragSurface(std::vector<ParallaxPiece> pieces) {
    const NodeHandle surface = newImage(stage(), "kuvat/alpha.png", {650, 400}, kFullScreen * (90 * level.z));
    // The shared pointer keeps one record behind the handler, even if the handler is copied.
    surface->onTouch = [drag = std::make_shared<Drag>(Drag{.pieces = std::move(pieces)})](const Touch& touch) {
        return onMenuDrag(*drag, touch);
    };
    openPage().vtausta = surface;
}

} // namespace ronkoland
