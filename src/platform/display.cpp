/*
 * Fits the content area into a window and sets up the display tree, with helpers that add a node
 * to a parent and hand back its handle. Shapes and texts get their colour as a tint on the node.
 */
#include "platform/display.hpp"

#include <algorithm>

#include "platform/screen.hpp"

namespace platform {
namespace {

// About 1422 wide, which is 16:9 at full content height, and 975 high, which is 4:3 at full
// content width.
constexpr Vec2 kLargestVisible{kContentSize.y * 16 / 9, kContentSize.x * 3 / 4};

int countBelow(const Node& node) {
    int count = 0;
    for (const auto& child : node.ownedChildren()) {
        count += 1 + countBelow(*child);
    }
    return count;
}

NodeHandle tinted(NodeHandle node, Color tint) {
    node->setTint(tint);
    return node;
}

} // namespace

// A window of 1600 by 800 gives scale 1 and a visible area of about 1422 by 800, leaving bars of
// some 89 on either side. The lower bound of 1 keeps the scale above zero. Each member uses those
// before it, so their order in the struct matters.
Viewport::Viewport(Vec2 windowSize)
    : window(std::max(windowSize.x, 1.0), std::max(windowSize.y, 1.0)),
      scale(std::min(window.x / kContentSize.x, window.y / kContentSize.y)),
      visible(Rect::around(kContentSize / 2, {std::min(window.x / scale, kLargestVisible.x),
                                              std::min(window.y / scale, kLargestVisible.y)})) {}

Transform Viewport::toWindow() const {
    return Transform::placing((window - kContentSize * scale) / 2, 0, {scale, scale});
}

// The overlay is added second, which puts it in front of the stage.
Display::Display() : _stage(_root.add(Group{})), _overlay(_root.add(Group{})) {}

int Display::nodeCount() const { return countBelow(*_stage); }

NodeHandle newGroup(NodeHandle parent) { return parent->add(Group{}); }

NodeHandle newImage(NodeHandle parent, std::string picture, Vec2 centre, Vec2 scale) {
    const NodeHandle image = parent->add(Image(std::move(picture)), centre);
    image->setScale(scale);
    return image;
}

NodeHandle newRect(NodeHandle parent, Vec2 topLeft, Vec2 size, Color fill) {
    return newRoundedRect(parent, topLeft + size / 2, size, 0, fill);
}

NodeHandle newRoundedRect(NodeHandle parent, Vec2 centre, Vec2 size, double cornerRadius, Color fill) {
    return tinted(parent->add(Shape{.size = size, .cornerRadius = cornerRadius}, centre), fill);
}

NodeHandle newCircle(NodeHandle parent, Vec2 centre, double radius, Color fill) {
    return tinted(parent->add(Shape::circle(radius), centre), fill);
}

NodeHandle newText(NodeHandle parent, std::string text, Vec2 centre, std::string font, double size, Color color) {
    // Size 20 is made at 40 and then shown at half scale.
    const NodeHandle node = parent->add(Text{std::move(text), size / kTextRestScale, std::move(font)}, centre);
    node->setScale(kTextRestScale);
    return tinted(node, color);
}

void shrinkToWidth(NodeHandle node, double width) {
    // The sign is dropped because a mirrored node has a negative scale. Bounds 300 wide at scale
    // 0.5 measure 150, so a limit of 100 multiplies the scale by 2/3.
    const double now = node->localBounds().size.x * std::abs(node->scale().x);
    if (now > width) {
        node->scaleBy(width / now);
    }
}

NodeHandle captureScreen(Vec2 centre) {
    // Without a screen the capture has no picture but keeps its size.
    Capture capture{display().viewport.visible.size, screen() != nullptr ? screen()->capture() : nullptr};
    return stage()->add(std::move(capture), centre);
}

} // namespace platform
