/*
 * Shows one instruction page over the game and decides what follows when its arrow is pressed. A
 * page belongs to a series, stands alone in a level or is opened in title mode. Everything is
 * placed in one layer, which is emptied before each new page and on closing.
 */
#include "flow/instructions/overlay.hpp"

#include "core/sound_effects.hpp"
#include "core/steering.hpp"
#include "core/texts.hpp"
#include "flow/instructions/pages.hpp"
#include "flow/level/teardown.hpp"

namespace ronkoland {
namespace {

constexpr int kSeriesLength = 3;
constexpr double kTitleWidth = 800;

bool takeTouch(const Touch& /*touch*/) { return true; }

// A page of the series is numbered, as in "2/3", except the two-player page, which has no title,
// and the options page, which has its own.
std::string titleOf(int page, bool series) {
    if (!series) {
        return page == kEatingPage ? tekstia("kappale1", 11) : menuText(33);
    }
    switch (page) {
    case kTwoPlayerPage: return "";
    case kOptionsPage: return menuText(67);
    default: return fmt::format("{} {}/{}", menuText(33), page, kSeriesLength);
    }
}

void closeInstructionPage(int page, bool series, bool titleMode) {
    dismissInstructions();
    // Closing page 1 of a series opens 2, then 3, and closing 3 opens nothing and resumes nothing
    // here. Only a page that stands alone outside title mode lets the level run again.
    if (series && page < kSeriesLength) {
        ohjeet(page + 1, true);
    } else if (!series && !titleMode) {
        play.paussi = false;
        runWorld();
        startSteering();
    }
}

} // namespace

void ohjeet(int page, bool series, bool titleMode) {
    dismissInstructions();
    const NodeHandle layer = layers.ohjejutut;
    layer->toFront();
    layers.letterbox->toFront();

    const NodeHandle backdrop = newRect(layer, {-100, -100}, {1600, 1100}, kBlack);
    backdrop->setAlpha(0.75);
    // Takes the touches that miss the arrow, so they do not reach what lies under the page.
    backdrop->onTouch = takeTouch;
    newImage(layer, "kuvat/ohjepaperi.jpg", kCentre, {0.9331, 1});
    const NodeHandle arrow = newImage(layer, "kuvat/leveltakas.png", {1210, 400}, {-0.8, 0.8});
    arrow->onTouch = [=](const Touch& touch) {
        if (touch.ended()) {
            aani(Sound::Click);
            closeInstructionPage(page, series, titleMode);
        }
        return true;
    };

    const NodeHandle title = titleMode ? pageText(menuText(42), {640, 224}, 100, kTitleWidth)
                                       : pageText(titleOf(page, series), {640, 150}, 120, kTitleWidth);
    title->setAlpha(0.8);
    animoiOhjeet(page);
    // Raised once the page has added its own content, which could otherwise cover it.
    arrow->toFront();
}

void dismissInstructions() {
    // Stopped before the layer is emptied, so that the animation does not go on with a page that
    // is gone.
    stopPageAnimation();
    layers.ohjejutut->clear();
}

} // namespace ronkoland
