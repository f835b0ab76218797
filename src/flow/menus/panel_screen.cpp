/*
 * Builds a screen as one group over the menus' picture, so that a single handle is enough to fade
 * and remove everything on it. The opener adds its plates, buttons and lines to the group it gets
 * back, and later hands that group to the closing function. The group is gone before the next page
 * is built.
 */
#include "flow/menus/panel_screen.hpp"

#include "core/texts.hpp"
#include "flow/menus/pages.hpp"
#include "flow/menus/title.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

constexpr double kPanelX = 933.1;
constexpr double kPanelWidth = 586.52;

/// Darkens the top of the picture for the heading.
void addShade(NodeHandle screen) {
    const NodeHandle shade = newRect(screen, {-50, -100}, {1400, 600}, kBlack);
    // The black at the top runs out to nothing at the bottom edge, so the shade has no visible
    // border.
    shade->shape().bottomFill = kTransparent;
    // A 16:9 screen is a little wider than that.
    shade->setScale({std::max(1.0, Viewport({16, 9}).visible.size.x / shade->shape().size.x), 1});
}

void open(ReturnPage page) {
    if (page == ReturnPage::Title) {
        nimisetti();
    } else {
        valikkosetti(page == ReturnPage::Chapters ? MenuPage::Chapters : MenuPage::Levels);
    }
}

} // namespace

NodeHandle openPanelScreen(std::string heading) {
    const NodeHandle screen = newGroup(stage());
    layers.letterbox->toFront();
    layers.letterbox->setAlpha(0);

    const NodeHandle background = makeMenuCurtain(Curtain::Background);
    background->setAlpha(1);
    screen->insert(background);
    addShade(screen);
    fittedText(screen, std::move(heading), {640, 144}, 159.96, 1180);

    screen->setAlpha(0);
    tween(screen, {.time = 300, .alpha = 1});
    return screen;
}

void closePanelScreen(NodeHandle screen, ReturnPage next) {
    // Without this, a second tap during the half second of fading would close the screen twice.
    // Only direct children are cleared, so anything touchable must sit directly in the group.
    for (const NodeHandle element : screen->children()) {
        element->onTouch = nullptr;
    }
    tween(screen, {.time = 500, .alpha = 0, .onComplete = [screen, next] {
                       screen.remove();
                       open(next);
                   }});
}

NodeHandle rimmedPlate(NodeHandle screen, Vec2 centre, Vec2 size, double cornerRadius) {
    const NodeHandle plate = darkPlate(screen, centre, size, cornerRadius);
    plate->shape().strokeWidth = 5;
    return plate;
}

NodeHandle addPanel(NodeHandle screen, double y, double height) {
    return rimmedPlate(screen, {kPanelX, y}, {kPanelWidth, height}, 50);
}

void addPanelLine(NodeHandle screen, std::string text, double y, double size) {
    // The text may be 536.52 wide, which leaves about 25 free at either side of the panel.
    fittedText(screen, std::move(text), {kPanelX, y}, size, kPanelWidth - 50);
}

} // namespace ronkoland
