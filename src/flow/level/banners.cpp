/*
 * Flashes pictures on the stage: the countdown to play and the banners for opened levels and for a
 * match's winner. showBanner() and showCount() create a picture, tween it and remove it when its
 * last tween completes, so callers keep no handle.
 */
#include "flow/level/banners.hpp"

#include "core/sound_effects.hpp"
#include "core/texts.hpp"

namespace ronkoland {
namespace {

constexpr double kBeat = 1000;

/// A banner slams in, hangs for a while and flies out past the player.
struct Flight {
    Vec2 from;
    double landed;
    double hung;
    double gone;
    double turn = 0;
};

void showBanner(const std::string& name, Vec2 centre, const Flight& flight) {
    const NodeHandle banner =
        newImage(stage(), fmt::format("kieli/{}{}.png", name, languageName()), centre, flight.from);
    banner->setAlpha(0);
    banner->setRotation(flight.turn - 10);

    constexpr Vec2 kEven{1, 1};
    // The delays chain the three tweens: in until 400 ms, hanging until 400 + 2500 = 2900, out
    // until 3200. A changed time must be carried into the next delay, or two tweens would work on
    // the scale at once.
    tween(banner, {.time = 400, .scale = kEven * flight.landed, .rotation = flight.turn - 3, .alpha = 1});
    tween(banner, {.time = 2500, .delay = 400, .scale = kEven * flight.hung, .rotation = flight.turn});
    tween(banner, {.time = 300,
                   .delay = 2900,
                   .scale = kEven * flight.gone,
                   .rotation = flight.turn + 5,
                   .alpha = 0,
                   .onComplete = [banner] { banner.remove(); }});
}

void showCount(int count) {
    const bool isGo = count == 0;
    // The start signal is wide, and a turned screen is narrow.
    const bool isNarrow = isGo && level.isTurned();
    const double grown = isNarrow ? 2 : isGo ? 3 : 4;

    aani(isGo ? Sound::Gong : Sound::ScoreTick);
    const NodeHandle image =
        newImage(stage(), fmt::format("kuvat/laskenta{}.png", count), kCentre, kFullScreen * (isNarrow ? 0.5 : 1));
    image->setRotation(level.okulma);
    tween(image, {.time = kBeat, .scale = Vec2{grown, grown}, .alpha = isGo ? 0 : 1, .onComplete = [image] {
                      image.remove();
                  }});
}

} // namespace

void countDownTo(const Callback& go) {
    showCount(3);
    later(kBeat, [] { showCount(2); });
    later(2 * kBeat, [] { showCount(1); });
    // The signal is on the stage before `go` runs, and it fades during the second that follows,
    // while whatever `go` began is under way.
    later(3 * kBeat, [go] {
        showCount(0);
        go();
    });
}

void showUnlockBanner() {
    showBanner("viikko_challenge-linkki_", {640, 200}, {kFullScreen * 1.5, 1, 1, 3});
    showBanner("levelsunlocked_", {640, 520}, {kFullScreen * 1.5, 1.5, 1.5, 3});
}

void showWinnerBanner(int winner) {
    // On a turned screen all the sizes shrink: the banner lands at 1.05, hangs at 1.4 and leaves
    // at 2.8.
    const double size = level.isTurned() ? 0.7 : 1;
    showBanner(fmt::format("wins{}", winner), kCentre,
               {kFullScreen * 2 * size, 1.5 * size, 2 * size, 4 * size, level.okulma});
}

} // namespace ronkoland
