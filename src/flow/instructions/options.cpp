/*
 * Builds the four option rows, each a label with a coloured ON or OFF button. A touch flips the
 * setting, writes it to the store, redraws the button and saves. Three settings are kept as "off"
 * flags, so their stored value is the opposite of what the row shows.
 */
#include "flow/instructions/options.hpp"

#include "core/texts.hpp"
#include "flow/instructions/pages.hpp"

namespace ronkoland {
namespace {

constexpr Vec2 kButtonSize{200, 80};
constexpr double kLabelWidth = 560;

struct Switch {
    NodeHandle button;
    NodeHandle state;

    void show(bool on) const {
        button->setTint(on ? Color{100, 250, 100} : Color{250, 100, 100});
        state->setText(on ? "ON" : "OFF");
    }
};

/// `flip` changes the option and writes it to the store, and says whether it is now on.
void addRow(double y, int label, bool on, std::function<bool()> flip) {
    pageText(menuText(label), {520, y}, 55, kLabelWidth);
    const Switch shown{newRoundedRect(layers.ohjejutut, {920, y}, kButtonSize, 40),
                       pageText("", {920, y}, 60, kButtonSize.x)};
    shown.button->shape().strokeWidth = 5;
    shown.button->shape().strokeColor = kBlack;
    shown.button->setAlpha(0.5);
    shown.show(on);
    // The handler outlives this function, so it holds its own copies of the handles and of flip.
    shown.button->onTouch = [shown, flip = std::move(flip)](const Touch& touch) {
        if (touch.began()) {
            shown.show(flip());
            store().save();
        }
        return true;
    };
}

// Keeps a reference to the flag, which must therefore live longer than the row; the callers pass
// members of settings. A stored true means OFF on the screen.
void addFlagRow(double y, int label, const char* key, bool& isOff) {
    addRow(y, label, !isOff, [key, &isOff] {
        isOff = !isOff;
        store().write(key, Store::Value(isOff));
        return !isOff;
    });
}

bool flipDetail() {
    // The value alternates between 1, shown as ON, and 2. Anything else becomes 1 at the first
    // flip.
    settings.a4 = settings.a4 == 1 ? 2 : 1;
    store().write("a4", settings.a4);
    return settings.a4 == 1;
}

} // namespace

void showOptions() {
    // A level at full size has turned the zoom off without asking.
    settings.a1 = store().readBool("a1");
    addRow(350, 70, settings.a4 == 1, flipDetail);
    // The row takes its first look from settings.a1, so the stored value has to be read before
    // this.
    addFlagRow(450, 64, "a1", settings.a1);
    addFlagRow(550, 65, "a2", settings.a2);
    addFlagRow(650, 66, "a3", settings.a3);
}

} // namespace ronkoland
