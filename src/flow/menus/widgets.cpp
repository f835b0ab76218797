/*
 * Makes the curtains, plates, labels and touch handlers that the menu screens are put together
 * from. It keeps no state: each function gives its result to the caller, who places, fades and
 * removes it.
 */
#include "flow/menus/widgets.hpp"

#include "core/start_up.hpp"
#include "core/texts.hpp"

namespace ronkoland {

NodeHandle makeMenuCurtain(Curtain kind) {
    NodeHandle curtain;
    if (kind == Curtain::Background) {
        curtain = newImage(stage(), "kuvat/menutausta.jpg", {650, 400});
        curtain->setScale(isApplePlatform() ? 1.4 : 1.3);
        // Sent behind everything on the stage; a screen may then move it into its own group.
        curtain->toBack();
    } else {
        // Reaches past the visible area: a width of 1000 gives 1300, starting at x -100.
        curtain = newRect(stage(), {-100, -100}, display().viewport.visible.size * 1.3, kBlack);
    }
    curtain->setAlpha(0);
    return curtain;
}

NodeHandle darkPlate(NodeHandle parent, Vec2 centre, Vec2 size, double cornerRadius, double alpha) {
    const NodeHandle plate = newRoundedRect(parent, centre, size, cornerRadius, kBlack);
    plate->setAlpha(alpha);
    return plate;
}

NodeHandle fittedText(NodeHandle parent, std::string text, Vec2 centre, double size, double width, Color color) {
    const NodeHandle label = gameText(parent, std::move(text), centre, size, color);
    shrinkToWidth(label, width);
    return label;
}

void refitText(NodeHandle label, std::string text, double width) {
    label->setText(std::move(text));
    // Undoes the shrinking done for the former words. Without it, a short text after a long one
    // would stay small.
    label->setScale(kTextRestScale);
    shrinkToWidth(label, width);
}

std::string heroPicture(bool girl) { return girl ? "kuvat/norsu3.png" : "kuvat/norsu1.png"; }

// The stem "viikko_more" gives "kieli/viikko_more_" followed by the language's name and ".png".
std::string localPicture(std::string_view stem) { return fmt::format("kieli/{}_{}.png", stem, languageName()); }

TouchHandler onPhase(TouchPhase phase, Callback action) {
    return [phase, action = std::move(action)](const Touch& touch) {
        if (touch.phase == phase) {
            action();
        }
        // The other phases are taken without acting, so that a touch meant for a button does not
        // also work on what lies beneath.
        return true;
    };
}

} // namespace ronkoland
