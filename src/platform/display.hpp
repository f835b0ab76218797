#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/node.hpp"

namespace platform {

/// The area that every screen shows whole, with its origin at the top left.
inline constexpr Vec2 kContentSize{1300, 800};

/// How the content area lies in a window: scaled to fit and centred. The margins around it are
/// drawn too, as far as 4:3 and 16:9; beyond that come black bars.
struct Viewport {
    explicit Viewport(Vec2 windowSize);

    /// From design units to the window's.
    Transform toWindow() const;
    /// The design point under a window point. The bars belong to the nearest edge.
    Vec2 toDesign(Vec2 windowPoint) const { return visible.clamp(toWindow().inverse()(windowPoint)); }

    Vec2 window;
    double scale;
    Rect visible; ///< In design units.
};

/// The display tree.
class Display {
public:
    Display();

    /// The root of all that the game shows.
    NodeHandle stage() const { return _stage; }
    /// In front of the stage, for the platform's own alerts.
    NodeHandle overlay() const { return _overlay; }
    Node& root() { return _root; }

    /// Keeps a removed node's memory until the step is over, as its own handler may still be running.
    void bury(std::unique_ptr<Node> node) { _removed.push_back(std::move(node)); }
    void freeRemoved() { _removed.clear(); }

    /// Every node under the stage.
    int nodeCount() const;

    Viewport viewport{kContentSize};

private:
    Node _root;
    NodeHandle _stage;
    NodeHandle _overlay;
    std::vector<std::unique_ptr<Node>> _removed;
};

Display& display();
inline NodeHandle stage() { return display().stage(); }

// Each of these makes a node in front of its parent's other children.

NodeHandle newGroup(NodeHandle parent);
NodeHandle newImage(NodeHandle parent, std::string picture, Vec2 centre, Vec2 scale = {1, 1});
/// Placed by its top-left corner; from then on its position is its centre, like any node's.
NodeHandle newRect(NodeHandle parent, Vec2 topLeft, Vec2 size, Color fill = kWhite);
NodeHandle newRoundedRect(NodeHandle parent, Vec2 centre, Vec2 size, double cornerRadius, Color fill = kWhite);
NodeHandle newCircle(NodeHandle parent, Vec2 centre, double radius, Color fill = kWhite);

/// Texts are made at twice their size and rest at this scale. A tween to scale 1 doubles one.
inline constexpr double kTextRestScale = 0.5;
NodeHandle newText(NodeHandle parent, std::string text, Vec2 centre, std::string font, double size,
                   Color color = kWhite);

/// Scales the node down evenly, if need be, until it is no wider than `width` in its parent.
void shrinkToWidth(NodeHandle node, double width);

/// A picture of all that is on the screen now, in front of everything. It covers the screen exactly
/// when its centre is that of the content area.
NodeHandle captureScreen(Vec2 centre);

} // namespace platform
