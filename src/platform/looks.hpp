#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/geometry.hpp"

// What a node shows. Every look is centred on its node's origin and multiplied by its tint.

namespace platform {

/// Shows nothing but its children.
struct Group {};

struct Image {
    /// `name` is a baked picture, such as "kuvat/lyhty.png".
    explicit Image(std::string name);

    std::string picture;
    Vec2 size;
};

/// A run of frames that plays in a loop.
struct Sequence {
    std::string_view name;
    int first = 1;     ///< Frames are numbered from 1, row by row.
    int count = 1;     ///< How many frames.
    double time = 100; ///< ms for the whole run.
};

/// One frame at a time of a picture that is a grid of frames.
class Sprite {
public:
    /// Starts playing the first sequence. The table must outlive the sprite: make it a constant.
    Sprite(std::string name, Vec2 frameSize, std::span<const Sequence> sequences);

    /// Plays the named sequence from its first frame.
    void play(std::string_view name);

    std::string_view sequence() const { return _playing->name; }
    int frame() const;
    const Image& sheet() const { return _sheet; }
    Vec2 frameSize() const { return _frameSize; }
    /// Where the current frame lies on the sheet, in design units.
    Rect frameArea() const;

private:
    Image _sheet;
    Vec2 _frameSize;
    std::span<const Sequence> _sequences;
    const Sequence* _playing;
    double _startedAt;
};

/// A rectangle, a rounded rectangle or a circle, filled with its node's tint.
struct Shape {
    static Shape circle(double radius) { return {.size = {2 * radius, 2 * radius}, .cornerRadius = radius}; }
    bool isCircle() const { return size.x == size.y && size.x == 2 * cornerRadius; }

    Vec2 size;
    double cornerRadius = 0;
    /// Makes the fill a vertical gradient, from the tint at the top to this at the bottom.
    std::optional<Color> bottomFill;
    double strokeWidth = 0;
    Color strokeColor = kWhite;
    /// How much of the stroke's width lies inside the edge, 0 to 1.
    double strokeInside = 0.5;
};

/// Centred lines of UTF-8, in the colour of the node's tint.
struct Text {
    Vec2 size() const;

    std::string string;
    double fontSize = 40; ///< The height of an em, in the node's own units.
    std::string font;     ///< A font name of the game's. All of them show the same typeface.
};

/// A picture of the screen as it was.
struct Capture {
    struct Pixels;

    Vec2 size;
    std::shared_ptr<const Pixels> pixels; ///< Empty when the game runs without a screen.
};

/// The particles of one emitter; see particles.hpp.
struct Plume {
    struct State;

    std::shared_ptr<State> state;
};

using Look = std::variant<Group, Image, Sprite, Shape, Text, Capture, Plume>;

/// The size of what a look shows, before scaling. Nothing for a group or a plume.
std::optional<Vec2> sizeOf(const Look& look);

} // namespace platform
