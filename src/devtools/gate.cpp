/*
 * Lays four black squares over a black background and counts the taps on them. The first tap fixes
 * where the gate leads, and the tap that finishes the last corner opens it, unless the background
 * was touched before. The counts and flags live in one Gate, which kokeilu resets at each showing.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "core/build_settings.hpp"
#include "devtools/debugmenu.hpp"
#include "flow/menus/title.hpp"

namespace ronkoland {
namespace {

constexpr int kTapsToFinish = 3;
constexpr Vec2 kSquareSize{80, 80};
/// The squares' top-left corners: top left, top right, bottom right, bottom left.
constexpr std::array<Vec2, 4> kCorners{Vec2{-50, 0}, Vec2{1250, 0}, Vec2{1250, 720}, Vec2{-50, 720}};

// The names stand in the same order as kCorners, so the index fits both. A name that matches none
// gives 0, the top left.
int designatedCorner() {
    constexpr std::array<std::string_view, 4> kNames{"top-left", "top-right", "bottom-right", "bottom-left"};
    for (std::size_t corner = 0; corner < kNames.size(); ++corner) {
        if (kNames[corner] == build_settings::kGateCorner) {
            return static_cast<int>(corner);
        }
    }
    return 0;
}

struct Gate {
    NodeHandle background;
    std::array<NodeHandle, 4> squares;
    std::array<int, 4> taps{kTapsToFinish, kTapsToFinish, kTapsToFinish, kTapsToFinish};
    bool decided = false; ///< The first tap has chosen where the gate leads.
    bool barred = false;  ///< The background was touched.
};

Gate& gate() { return perGame<Gate>(); }

void open() {
    Gate& state = gate();
    // The nodes go before the state is reset, because the reset drops the handles to them.
    state.background.remove();
    for (const NodeHandle square : state.squares) {
        square.remove();
    }
    state = {};
    // Reads the choice and clears it in one step, so it does not outlast this opening.
    if (std::exchange(devTools().jiihaa2, false)) {
        debugsetti(ReturnPage::Title);
    } else {
        nimisetti();
    }
}

void tapCorner(int corner) {
    Gate& state = gate();
    if (!state.decided) {
        state.decided = true;
        devTools().jiihaa2 = corner == designatedCorner();
    }
    // Counts 3, 2, 1, 0, and only the tap that reaches 0 goes on to the check. A fourth tap gives
    // -1 and returns here, so extra taps on a finished corner change nothing.
    if (--state.taps[static_cast<std::size_t>(corner)] != 0) {
        return;
    }
    const bool allFinished = std::all_of(state.taps.begin(), state.taps.end(), [](int left) { return left <= 0; });
    if (allFinished && !state.barred) {
        open();
    }
}

} // namespace

void kokeilu() {
    Gate& state = gate();
    state = {};
    devTools().jiihaa2 = false;
    state.background = newRect(stage(), {-60, -60}, {1400, 1000}, kBlack);
    state.background->onTouch = [](const Touch&) {
        // Stays set until the gate is shown anew; the corners still count, but no longer open it.
        gate().barred = true;
        return true;
    };
    for (std::size_t corner = 0; corner < kCorners.size(); ++corner) {
        const NodeHandle square = newRect(stage(), kCorners[corner], kSquareSize, kBlack);
        square->onTouch = [corner](const Touch& touch) {
            if (touch.phase == TouchPhase::Ended) {
                tapCorner(static_cast<int>(corner));
            }
            // Taking every phase keeps a touch on a square from reaching the background, which
            // would bar the gate.
            return true;
        };
        state.squares[corner] = square;
    }
}

} // namespace ronkoland
