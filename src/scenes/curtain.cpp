/*
 * Covers the stage with a black box, two bars and side wings, then slides the bars between closed,
 * open and away. hangCurtain must run first, because the moves and the skip control work on the
 * handles it stores in the per-game Curtain. Pressing skip only sets a flag on the current scene,
 * which the player reads at its next step.
 */
#include "scenes/curtain.hpp"

#include "core/sound_effects.hpp"
#include "scenes/state.hpp"

namespace ronkoland {
namespace {

constexpr double kMoveTime = 1000;
constexpr double kSkipFadeTime = 300;

/// The y of the top bar and of the bottom bar.
struct BarPlaces {
    double top;
    double bottom;
};

// Going from closed to open moves a bar by 280, half its height: the top bar's lower edge goes
// from 120 + 280 = 400 to -160 + 280 = 120, the window's top. Closed, the two bars meet at y 400.
constexpr BarPlaces kClosed{120, 680};
constexpr BarPlaces kOpen{-160, 960};
constexpr BarPlaces kAway{-380, 1180};

struct Curtain {
    NodeHandle mustaalkulaatikko; ///< The black box that hides the screen at the start.
    NodeHandle wings;             ///< Hide what waits beside the picture, on a wide screen.
    NodeHandle musta1;            ///< The top bar.
    NodeHandle musta2;            ///< The bottom bar.
    NodeHandle jskip;             ///< The skip control, until it is pressed.
};

Curtain& curtain() { return perGame<Curtain>(); }

bool skipPressed(const Touch& touch) {
    if (touch.began()) {
        aani(Sound::Click);
        curtain().jskip.remove();
        currentScene().skippaa = true;
    }
    return true;
}

NodeHandle newWings(NodeHandle mask) {
    constexpr Vec2 kSize{100, 800};
    const NodeHandle wings = newGroup(mask);
    newRect(wings, {kSceneWindow.topLeft.x - kSize.x, 0}, kSize, kBlack);
    newRect(wings, {kSceneWindow.bottomRight().x, 0}, kSize, kBlack);
    return wings;
}

NodeHandle newBar(NodeHandle mask, double y) {
    return newImage(mask, "kuvat/mustamaski.jpg", {kCentre.x, y}, {31.992, 30});
}

// Both bars take the same time, so the callback hangs on one of them and runs once.
void moveBars(BarPlaces to, Callback onArrival) {
    tween(curtain().musta1, {.time = kMoveTime, .y = to.top, .easing = Easing::OutExpo});
    tween(curtain().musta2,
          {.time = kMoveTime, .y = to.bottom, .easing = Easing::OutExpo, .onComplete = std::move(onArrival)});
}

} // namespace

void hangCurtain() {
    const NodeHandle mask = currentScene().juonimaskigroup;
    curtain() = {.mustaalkulaatikko = newRect(mask, {-100, -100}, {1536, 960}, kBlack),
                 .wings = newWings(mask),
                 .musta1 = newBar(mask, kClosed.top),
                 .musta2 = newBar(mask, kClosed.bottom)};
    // Returning true swallows touches meant for what lies beneath. The skip control is made after
    // this picture, so that it lies in front and still gets its own.
    newImage(mask, "kuvat/alpha.png", kCentre, {1333, 1250})->onTouch = [](const Touch&) { return true; };

    const NodeHandle skip = newImage(mask, "kuvat/levelseuraava.png", kSkipControlPlace, {0.5332, 0.5});
    skip->setAlpha(0);
    skip->onTouch = skipPressed;
    curtain().jskip = skip;
}

void maskisetti(CurtainMove move, Callback onArrival) {
    switch (move) {
    case CurtainMove::Open:
        // The box can vanish at once, since the closed bars already hide the window.
        curtain().mustaalkulaatikko.remove();
        moveBars(kOpen, std::move(onArrival));
        break;
    case CurtainMove::Close:
        tween(curtain().jskip, {.time = kSkipFadeTime, .alpha = 0});
        moveBars(kClosed, std::move(onArrival));
        break;
    case CurtainMove::Away:
        curtain().jskip.remove();
        curtain().wings.remove();
        moveBars(kAway, std::move(onArrival));
        break;
    }
}

void showSkipControl() { tween(curtain().jskip, {.time = kSkipFadeTime, .alpha = 1}); }

} // namespace ronkoland
