/*
 * Plays out the result of a match on the card as a chain of timed steps. A repeating tick moves
 * both numbers towards their results, and once both are final it cancels itself and has the winner
 * named and counted. After that the loss flags are cleared, the points give way to the win counts,
 * and the buttons follow. The scores are state of the level, while the win counts are state of the
 * game and stay until forgetWinCounts.
 */
#include "flow/level/match_tally.hpp"

#include <algorithm>
#include <array>

#include "core/sound_effects.hpp"
#include "core/texts.hpp"
#include "flow/level/banners.hpp"
#include "flow/level/card_buttons.hpp"
#include "flow/level/info_card.hpp"

namespace ronkoland {
namespace {

constexpr double kTickTime = 60;
constexpr double kShareOfGapPerTick = 0.2;
constexpr int kSnapGap = 10;
constexpr int kDraw = 0;

// The card's bottom line is shared by a label and a number on each side of it.
constexpr double kLabelWidth = 210;
constexpr double kScoreWidth = 170;
constexpr double kWinCountScale = 1.2;

struct WinCounts {
    int wins1 = 0;
    int wins2 = 0;
};

// Halves go up on either side of zero: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double number) { return static_cast<int>(std::floor(number + 0.5)); }

/// One player's side of the card.
struct Score {
    NodeHandle text;
    int result = 0;
    bool isOut = false; ///< The match ended because this player's hero was lost.
    int shown = 0;
    bool isFinal = false;

    // Moves by a fifth of the gap, so the count slows as it nears the result: for 100 it shows 20,
    // 36, 49. Within 10 it jumps to the result. The smallest gap outside that, 11, still moves by
    // 2, so the count cannot stall. The step is worked out without its sign, so falling numbers
    // keep the same pace as rising ones.
    void advance() {
        const int gap = result - shown;
        isFinal = std::abs(gap) <= kSnapGap;
        shown += isFinal ? gap : roundHalfUp(std::abs(gap) * kShareOfGapPerTick) * (gap > 0 ? 1 : -1);
        aani(Sound::ScoreTick);
        setTextToFit(text, std::to_string(shown), kScoreWidth);
    }
};

struct MatchTally {
    std::array<Score, 2> scores;
    Timer pistetimer; ///< The tick.
};

// A player who is out gets dashes and is final from the start, so no tick overwrites them.
Score newScore(NodeHandle text, double points, bool hurt) {
    const bool isOut = play.toinenkuoli && hurt;
    text->setText(isOut ? "---" : "0");
    return {.text = text, .result = roundHalfUp(points), .isOut = isOut, .isFinal = isOut};
}

// A positive lead means player 1. If a hero was lost, points do not matter: with only player 2 out
// the lead is 1 - 0 = 1, and with both out it is a draw. Otherwise 300 points against 450 give
// -150, so player 2 wins.
int findWinner() {
    const auto& [first, second] = perLevel<MatchTally>().scores;
    const int lead = play.toinenkuoli ? int{second.isOut} - int{first.isOut} : first.result - second.result;
    return lead > 0 ? 1 : lead < 0 ? 2 : kDraw;
}

void endTally() {
    // These flags can be cleared only now, because newScore and findWinner decide by them.
    play.toinenkuoli = false;
    play.kumpikuoli1 = false;
    play.kumpikuoli2 = false;
    showWinCounts();
    later(2000, starttiok);
    if (game.deathmatch) {
        tween(layers.pelitiedot, {.time = 1000, .delay = 1500, .alpha = 1});
    }
}

/// A death match has no points worth lingering over.
void afterAPause(const Callback& step) {
    if (game.deathmatch) {
        step();
    } else {
        later(1000, step);
    }
}

void announceWinner() {
    const int winner = findWinner();
    // A draw adds to neither count.
    if (winner != kDraw) {
        ++(winner == 1 ? perGame<WinCounts>().wins1 : perGame<WinCounts>().wins2);
    }
    aani(Sound::Gong);
    showWinnerBanner(winner);
    afterAPause(endTally);
}

/// Count the points of a match: one tick that brings each number nearer to its result.
void laskepisteetTUPLAMATCH() {
    auto& [scores, pistetimer] = perLevel<MatchTally>();
    const auto isCounting = [](const Score& score) { return !score.isFinal; };
    // If both players are out, nothing is counting, and the first tick goes straight on to the
    // winner.
    if (std::ranges::any_of(scores, isCounting)) {
        audio().play(kFirstEffectChannel, pisteaani);
    }
    for (Score& score : scores) {
        if (isCounting(score)) {
            score.advance();
        }
    }
    if (std::ranges::none_of(scores, isCounting)) {
        // Another tick would find both numbers final again and announce the winner a second time.
        pistetimer.cancel();
        afterAPause(announceWinner);
    }
}

void showWinCount(NodeHandle text, int count) {
    setTextToFit(text, std::to_string(count), kScoreWidth);
    tween(text, {.time = 500, .scale = Vec2{kWinCountScale, kWinCountScale}});
}

} // namespace

void startMatchTally() {
    setTextToFit(card().textPeliPoints, menuText(13), kLabelWidth);
    perLevel<MatchTally>() = {.scores = {newScore(card().textPeliPoints1, play.points, play.kumpikuoli1),
                                         newScore(card().textPeliPoints2, play.points2, play.kumpikuoli2)},
                              .pistetimer = repeat(kTickTime, laskepisteetTUPLAMATCH)};
}

void showWinCounts() {
    setTextToFit(card().textPeliPoints, menuText(14), kLabelWidth);
    showWinCount(card().textPeliPoints1, perGame<WinCounts>().wins1);
    showWinCount(card().textPeliPoints2, perGame<WinCounts>().wins2);
}

void forgetWinCounts() { perGame<WinCounts>() = {}; }

} // namespace ronkoland
