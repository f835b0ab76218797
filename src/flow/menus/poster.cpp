/*
 * Plays the title poster as a chain in which each step starts the next from its `onComplete`. The
 * poster starts enlarged between two black bars, and the picked hero flies in. Then the view zooms
 * out, the bars part and the logo appears. Only after that does the picture take a tap, which
 * fades the poster out and opens the chapters. The steps share their nodes through a `Poster` that
 * is copied into the callbacks.
 */
#include "flow/menus/poster.hpp"

#include "core/music.hpp"
#include "core/sound_effects.hpp"
#include "core/start_up.hpp"
#include "core/state.hpp"
#include "flow/menus/pages.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kBarSize{1450, 250};
constexpr Vec2 kWings{0, 500}; ///< Where the heroes wait, hidden by the bottom bar.

struct Poster {
    NodeHandle group;
    NodeHandle base;
    NodeHandle logo;
    NodeHandle topBar;
    NodeHandle bottomBar;
};

// The touch handler goes first, so that a second tap cannot start the exit again while it runs.
// The group is removed before the chapters open, as that page expects an empty screen.
void leave(const Poster& poster) {
    poster.base->onTouch = nullptr;
    aani(Sound::Whoosh);
    const auto openChapters = [group = poster.group] {
        group.remove();
        valikkosetti(MenuPage::Chapters);
    };
    tween(poster.group, {.time = 1500,
                         .position = Vec2{-533, -125},
                         .scale = Vec2{2, 2},
                         .alpha = 0,
                         .easing = Easing::OutExpo,
                         .onComplete = openChapters});
}

void zoomOut(const Poster& poster) {
    // Half the bar's height is added to each target: 125 for a height of 250. The top bar
    // therefore ends at y -375 and the bottom one at 1625.
    tween(poster.topBar, {.time = 600, .y = -500 + kBarSize.y / 2});
    tween(poster.bottomBar, {.time = 600, .y = 1500 + kBarSize.y / 2});
    tween(poster.logo, {.time = 400, .scale = Vec2{0.9331, 0.875}, .alpha = 1});
    // Set as the zoom's completion callback, so taps made during the flight or the zoom do
    // nothing.
    const auto awaitTap = [poster] { poster.base->onTouch = onPhase(TouchPhase::Began, [poster] { leave(poster); }); };
    tween(poster.group,
          {.time = 600, .position = Vec2{}, .scale = Vec2{1, 1}, .easing = Easing::OutExpo, .onComplete = awaitTap});
}

NodeHandle flyingHero(NodeHandle group, bool girl, Vec2 scale) {
    return newImage(group, girl ? "kuvat/poster-norsu2.png" : "kuvat/poster-norsu.png", kWings, scale);
}

/// The hero that was not picked flies along as player 2, or else watches from the ledge.
void addOtherHero(NodeHandle group) {
    if (game.tuplapeli) {
        // Same delay and duration as the picked hero's flight, so the two arrive together. The
        // chain hangs on the picked hero alone, as this flight does not happen with one player.
        tween(flyingHero(group, !settings.flikka, {0.31992, 0.3}),
              {.time = 500, .delay = 500, .position = Vec2{384, 325}});
    } else {
        newImage(group, heroPicture(!settings.flikka), {1230, 450}, {-0.6665, 0.625})->setRotation(10);
    }
}

} // namespace

void showPoster() {
    musiikki(kMenuTrack, kMenuMusicChannel);
    const NodeHandle group = newGroup(stage());
    layers.ohjejutut->toFront(); // The two-player page may have opened while the title was fading.
    layers.letterbox->toFront();

    Poster poster{.group = group};
    poster.base =
        newImage(group, "kuvat/juliste-pohja.jpg", {650, 400}, isApplePlatform() ? Vec2{1.35, 1.45} : Vec2{1.15, 1.15});
    newImage(group, "kuvat/haivytys.png", {650, 760}, {18, 3});
    newImage(group, "kuvat/haivytys.png", {650, 20}, {18, -3});
    poster.logo = newImage(group, "kuvat/poster-title.png", {640, 625}, kFullScreen);
    poster.logo->setAlpha(0);
    addOtherHero(group);
    const NodeHandle hero = flyingHero(group, settings.flikka, {0.5332, 0.5});
    // The bars are made after the heroes and so lie over them.
    poster.topBar = newRect(group, {-80, -170}, kBarSize, kBlack);
    poster.bottomBar = newRect(group, {-80, 350}, kBarSize, kBlack);

    group->setScale(2);
    group->setPosition({-533.2, -25});
    // The callback copies `poster`, so all its handles must be filled in before this line.
    tween(hero, {.time = 500, .delay = 500, .position = Vec2{640, 250}, .onComplete = [poster] { zoomOut(poster); }});
}

} // namespace ronkoland
