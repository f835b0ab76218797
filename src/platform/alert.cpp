/*
 * Shows a message panel with buttons above the rest of the display, over a shade that takes the
 * touches beside it. The panel is laid out downwards from its top edge, with `bottom` carrying the
 * height used so far through the title, the message and the buttons. The backing plate comes last,
 * once the height is known. A completed press removes the alert and then passes on the button's
 * number, counted from 1.
 */
#include <algorithm>
#include <sstream>

#include "platform/display.hpp"
#include "platform/services.hpp"

namespace platform {
namespace {

constexpr Color kInk{46, 33, 64};
constexpr Color kPaper{255, 246, 226};
constexpr Color kButtonTop{255, 224, 102};
constexpr Color kButtonBottom{255, 159, 67};
constexpr double kPanelWidth = 760;
constexpr double kPadding = 36;
constexpr double kInnerWidth = kPanelWidth - 2 * kPadding;
constexpr double kTitleSize = 54;
constexpr double kMessageSize = 36;
constexpr double kLabelSize = 40;
constexpr Vec2 kButtonSize{270, 84};

// Fills lines greedily, word by word. Reading by words folds all whitespace, so line breaks in the
// message itself become spaces. A word too wide for a line is kept whole, and addParagraph shrinks
// the text.
std::string wrapped(const std::string& message) {
    std::istringstream words(message);
    std::string lines;
    for (std::string word; words >> word;) {
        if (!lines.empty()) {
            lines += Text{(lines + ' ').append(word), kMessageSize}.size().x > kInnerWidth ? '\n' : ' ';
        }
        lines += word;
    }
    return lines;
}

NodeHandle addPlate(NodeHandle parent, Vec2 centre, Vec2 size, double cornerRadius, Color fill) {
    const NodeHandle plate = newRoundedRect(parent, centre, size, cornerRadius, fill);
    plate->shape().strokeWidth = 5;
    plate->shape().strokeColor = kInk;
    return plate;
}

/// Adds a text below `bottom`, and moves that down past it.
void addParagraph(NodeHandle panel, const std::string& text, double size, double& bottom) {
    const NodeHandle paragraph = newText(panel, text, {}, "", size, kInk);
    shrinkToWidth(paragraph, kInnerWidth);
    // Measured after the shrinking, so that the space reserved fits the text as shown. Texts are
    // placed by their centre, hence the half height below.
    const double height = paragraph->screenBounds().size.y;
    paragraph->setY(bottom + height / 2);
    bottom += height + kPadding / 2;
}

} // namespace

void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               const std::function<void(int)>& onPress) {
    const NodeHandle alert = newGroup(display().overlay());
    newRoundedRect(alert, kContentSize / 2, kContentSize * 2, 0, {20, 12, 32, 150});
    alert->onTouch = [](const Touch&) { return true; };

    const NodeHandle panel = newGroup(alert);
    double bottom = kPadding * 0.75;
    addParagraph(panel, title, kTitleSize, bottom);
    addParagraph(panel, wrapped(message), kMessageSize, bottom);

    const auto count = static_cast<int>(buttons.size());
    // Two buttons get the full pitch of 306, while three share the inner width of 688 at about 229
    // each. The max keeps the divisor above zero when there are no buttons.
    const double pitch = std::min(kButtonSize.x + kPadding, kInnerWidth / std::max(count, 1));
    for (int number = 1; number <= count; ++number) {
        // Centres the row on x = 0: two buttons at a pitch of 306 land at -153 and 153. Their top
        // edge is half a padding below `bottom`.
        const Vec2 centre{(number - (count + 1) / 2.0) * pitch, bottom + (kPadding + kButtonSize.y) / 2};
        const NodeHandle button = addPlate(panel, centre, {pitch - kPadding, kButtonSize.y}, 30, kButtonTop);
        button->shape().bottomFill = kButtonBottom;
        const std::string& label = buttons[static_cast<std::size_t>(number - 1)];
        shrinkToWidth(newText(panel, label, centre, "", kLabelSize, kInk), pitch - 2 * kPadding);
        // The press must begin here too: the finger that opened the alert may happen to lift here.
        button->onTouch = [=, pressedBy = std::make_shared<std::optional<int>>()](const Touch& touch) {
            // The finger's id sits behind a shared pointer because the lambda is not mutable and
            // its copies must agree on it.
            if (touch.began()) {
                *pressedBy = touch.id;
            } else if (touch.ended() && *pressedBy == touch.id && button->screenBounds().contains(touch.start)) {
                alert.remove();
                if (onPress) {
                    onPress(number);
                }
            }
            return true;
        };
    }

    const double height = bottom + kButtonSize.y + 1.5 * kPadding;
    // Added after the contents, so it must go to the back or it would cover them.
    addPlate(panel, {0, height / 2}, {kPanelWidth, height}, 40, kPaper)->toBack();
    // The panel's origin is the middle of its top edge, so it goes up by half its height to be
    // centred.
    panel->setPosition(kContentSize / 2 - Vec2{0, height / 2});
}

} // namespace platform
