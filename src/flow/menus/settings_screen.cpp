/*
 * Shows device information on the right and a column of buttons on the left. The group, the page
 * to return to and the reset button's label are kept per game, because the alert's answer arrives
 * in a plain function that captures nothing. Opening the screen fills that record before any
 * button is made.
 */
#include "flow/menus/settings_screen.hpp"

#include "core/saved_data.hpp"
#include "core/sound_effects.hpp"
#include "core/texts.hpp"
#include "flow/instructions/overlay.hpp"
#include "flow/menus/widgets.hpp"

namespace ronkoland {
namespace {

constexpr double kLabelWidth = 450;

struct SettingsScreen {
    NodeHandle debugGroup;                     ///< The whole screen.
    ReturnPage debugpaluu = ReturnPage::Title; ///< Where the back button returns to.
    NodeHandle resetLabel;
};

SettingsScreen& current() { return perGame<SettingsScreen>(); }

void addDeviceInfo(NodeHandle screen) {
    constexpr double kSize = 47.988;
    const Device& device = services().device;
    const Vec2 visible = display().viewport.visible.size;
    // Centred at 475 and 500 high, the panel spans y 225 to 725, which holds the lines from 300 to
    // 650.
    addPanel(screen, 475, 500);
    addPanelLine(screen, menuText(17), 300, 66.65);
    addPanelLine(screen, device.model + " - " + device.environment, 400, kSize);
    addPanelLine(screen, "OS: " + device.systemName + device.systemVersion, 475, kSize);
    // The size is shown without decimals: 1422.2 by 800 reads "1422 x 800".
    addPanelLine(screen, fmt::format("{}{:.0f} x {:.0f}", menuText(18), visible.x, visible.y), 550, kSize);
    addPanelLine(screen, menuText(19) + store().readText("versio"), 650, kSize);
}

/// Gives the button's label.
NodeHandle addButton(double y, int text, TouchPhase phase, Callback action) {
    // Taken from the shared record, so `current()` must be set before the first button is added.
    const NodeHandle screen = current().debugGroup;
    rimmedPlate(screen, {320, y}, {506, 80}, 40)->onTouch = onPhase(phase, std::move(action));
    return fittedText(screen, menuText(text), {320, y}, 60, kLabelWidth);
}

void showInstructions(int page) {
    // The settings are not closed here. They stay open and move to the back once the instructions
    // have been opened.
    ohjeet(page, true);
    current().debugGroup->toBack();
}

void onResetAnswer(int button) {
    // Any other answer leaves the data alone and only clicks.
    if (button == 1) {
        resetSavedData();
        // The title screen is what puts the saved sound and options in force.
        current().debugpaluu = ReturnPage::Title;
        refitText(current().resetLabel, menuText(25), kLabelWidth);
    }
    aani(Sound::Click);
}

void askToReset() {
    aani(Sound::Click);
    showAlert("Reset All?", menuText(26), {menuText(27), menuText(28)}, onResetAnswer);
}

} // namespace

void showSettingsScreen(ReturnPage from) {
    const NodeHandle screen = openPanelScreen(menuText(16));
    current() = {.debugGroup = screen, .debugpaluu = from};
    addDeviceInfo(screen);
    // The target is read when the button is tapped, not when it is made. Opened from the levels,
    // the screen normally returns there, but after a reset the same button leads to the title.
    addButton(280, 20, TouchPhase::Began, [screen] { closePanelScreen(screen, current().debugpaluu); });
    addButton(380, 21, TouchPhase::Began, [screen] { closePanelScreen(screen, ReturnPage::Title); });
    addButton(480, 22, TouchPhase::Ended, [] { showInstructions(kFlyingPage); });
    addButton(580, 31, TouchPhase::Ended, [] { showInstructions(kOptionsPage); });
    // The label is kept because a completed reset changes its words.
    current().resetLabel = addButton(680, 23, TouchPhase::Began, askToReset);
}

} // namespace ronkoland
