/*
 * Keeps the last eight lines of the log on the screen in a ring of text slots. Switching it on
 * builds the slots and switching it off removes them, while printtaa writes to the console in
 * either case.
 */
#include <array>

#include "core/texts.hpp"
#include "devtools/debugmenu.hpp"

namespace ronkoland {
namespace {

constexpr int kLines = 8;

struct ScreenLog {
    bool printdebug = false; ///< The log is on the screen.
    int printnro = 0;        ///< The slot that took the last line.
    int printdebugnro = 0;   ///< Lines shown since it was switched on.
    NodeHandle printDebugGroup;
    std::array<NodeHandle, kLines> lines;
};

ScreenLog& screenLog() { return perGame<ScreenLog>(); }

} // namespace

void printtidebuggi() {
    ScreenLog& log = screenLog();
    if (!log.printdebug) {
        // Replacing the whole state restarts the slots and the line numbers, so the first line
        // shown is 1 again.
        log = {.printdebug = true};
        log.printDebugGroup = newGroup(stage());
        layers.letterbox->toFront();
        for (int slot = 0; slot < kLines; ++slot) {
            log.lines[static_cast<std::size_t>(slot)] =
                gameText(log.printDebugGroup, "", {640, 160.0 + 80 * slot}, 36, kBlack);
        }
    } else {
        log.printDebugGroup.remove();
        log = {};
    }
}

bool isScreenLogOn() { return screenLog().printdebug; }

void printtaa(const std::string& text) {
    // The text goes in as an argument, so braces in it are printed as they are.
    logLine("{}", text);
    ScreenLog& log = screenLog();
    if (!log.printdebug || !log.printDebugGroup) {
        return;
    }
    // Screens opened since the last line may have covered the log.
    log.printDebugGroup->toFront();
    // Slots run from 1 to 8: after 8 comes 8 % 8 + 1 = 1, so the ninth line replaces the top one.
    // The running number in front tells which line is newest.
    log.printnro = log.printnro % kLines + 1;
    ++log.printdebugnro;
    log.lines[static_cast<std::size_t>(log.printnro - 1)]->setText(fmt::format("{}: {}", log.printdebugnro, text));
}

} // namespace ronkoland
