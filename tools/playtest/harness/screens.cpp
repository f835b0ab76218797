/*
 * Drives the game's screens by searching the display tree for a node with a given picture or text
 * and tapping the middle of its bounds. Waits run the game itself until a condition holds or their
 * time is up. startPlaying builds on these searches and taps, while enterLevel bypasses them and
 * sets the game's state directly.
 */
#include "harness/screens.hpp"

#include "core/texts.hpp"
#include "flow/menut.hpp"

namespace ronkoland {
namespace {

// A faint node rules out its whole subtree. Children are tried before their parent, last child
// first, so the first match is the frontmost.
NodeHandle findInFront(Node& node, const std::function<bool(const Look&)>& fits) {
    if (node.alpha() < kLeastAlphaSeen) {
        return {};
    }
    const auto& children = node.ownedChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const NodeHandle found = findInFront(**child, fits)) {
            return found;
        }
    }
    return fits(node.look()) ? NodeHandle(node) : NodeHandle();
}

} // namespace

NodeHandle findPicture(std::string_view namePart) {
    return findInFront(display().root(), [&](const Look& look) {
        const auto* image = std::get_if<Image>(&look);
        return image != nullptr && image->picture.find(namePart) != std::string::npos;
    });
}

NodeHandle findText(std::string_view text) {
    return findInFront(display().root(), [&](const Look& look) {
        const auto* shown = std::get_if<Text>(&look);
        return shown != nullptr && shown->string == text;
    });
}

bool tapPicture(HeadlessGame& app, std::string_view namePart, double mostMs) {
    if (!app.runUntil([&] { return bool{findPicture(namePart)}; }, mostMs)) {
        return false;
    }
    app.tap(findPicture(namePart)->screenBounds().centre());
    return true;
}

void enterLevel(LevelId id, int players) {
    game.mkappale = id.chapter;
    game.mlevel = id.level;
    game.tuplapeli = players == 2;
    play.peliohi = PlayState::Playing;
    layers.pelitiedot->toFront();
    physics().start();
    aloitaLevel2();
}

bool startPlaying(HeadlessGame& app) {
    if (display().overlay()->childCount() > 0) {
        app.tap(findText(menuText(kOkText))->screenBounds().centre());
    }
    // Asked afresh at each use, since either button may be the one that appears during the wait.
    const auto playButton = [] { return findPicture("levelplay") ? "levelplay" : "leveluudestaan"; };
    if (!app.runUntil([&] { return bool{findPicture(playButton())}; }, 5000) || !tapPicture(app, playButton())) {
        return false;
    }
    // An instruction page may or may not turn up, so each pass tries its button with no waiting
    // time and ignores the result.
    for (const double end = now() + 20000; play.paussi && now() < end;) {
        tapPicture(app, "leveltakas", 0);
        app.step();
    }
    return !play.paussi;
}

} // namespace ronkoland
