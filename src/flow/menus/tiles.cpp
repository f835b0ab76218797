/*
 * Tells a tap on a tile from a drag that scrolls the page. A touch that begins stores the tile and
 * the point, a slide beyond the tolerance clears the tile, and a lift counts as a choice only if a
 * tile is still stored. The choice is recorded before the route starts.
 */
#include "flow/menus/tiles.hpp"

#include <utility>

#include "flow/menus/open_page.hpp"
#include "flow/menus/router.hpp"

namespace ronkoland {
namespace {

constexpr double kSlideTolerance = 20;

// For a level tile the x scale goes from 1.8662 at rest to 2.666 under the finger and 3.4658 when
// chosen.
struct TileScales {
    Vec2 resting;
    Vec2 pressed;
    Vec2 chosen;
};

constexpr TileScales kChapterScales{kChapterTileScale, {1.333, 1.25}, {1.8662, 1.75}};
constexpr TileScales kLevelScales{kLevelTileScale, {2.666, 2.5}, {3.4658, 3.25}};

const TileScales& scales() { return openPage().valikko == MenuPage::Chapters ? kChapterScales : kLevelScales; }

struct Press {
    NodeHandle valinta; ///< The selection: the tile that is held down.
    Vec2 point;
};

void deselect() { tween(std::exchange(perGame<Press>().valinta, {}), {.time = 300, .scale = scales().resting}); }

/// Never takes the touch, so that the same finger can drag the page.
bool onMenuTileTouch(NodeHandle tile, const Callback& choose, const Touch& touch) {
    auto& press = perGame<Press>();
    if (openPage().kaynnissa) {
        return false;
    }
    if (touch.began()) {
        deselect();
        press = {tile, touch.position};
        tile->toFront();
        // After a slide the stored tile is empty, so lifting the finger chooses nothing.
        tween(tile, {.time = 300, .scale = scales().pressed});
    } else if (touch.lifted() && press.valinta) {
        deselect();
        choose();
        openPage().norsuesto = true;
        startRoute(Route::Tile, tile, scales().chosen, 1);
    }
    return false;
}

} // namespace

void makeSelectable(NodeHandle tile, Callback choose) {
    tile->onTouch = [tile, choose = std::move(choose)](const Touch& touch) {
        return onMenuTileTouch(tile, choose, touch);
    };
}

void deselectTileIfSlid(const Touch& touch) {
    // Measured from where the touch began, so a slow drag adds up too. A slide of (15, 15) keeps
    // the tile, while (0, 21) lets it go.
    const Vec2 slide = touch.position - perGame<Press>().point;
    if (std::abs(slide.x) > kSlideTolerance || std::abs(slide.y) > kSlideTolerance) {
        deselect();
    }
}

} // namespace ronkoland
