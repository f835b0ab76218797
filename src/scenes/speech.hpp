#pragma once

#include <string_view>

#include "scenes/pictures.hpp"

namespace ronkoland {

inline constexpr double kSpeechFadeTime = 500;
/// The part of either bubble's picture that words may fill, in the picture's own units.
inline constexpr Rect kBubbleRoom = Rect::around({15, 0}, {286, 124});

/// Where a bubble's tail leaves it. A negative scale turns it to the right, or upwards.
enum class Tail {
    Side = 1,  ///< At the lower left corner, to (-192, 42) of the picture.
    Below = 2, ///< Under the left half, to (-66, 115).
};

struct Bubble {
    Tail style;
    Vec2 position;
    SceneScale scale;
    int layer = 4;
};

/// A story line: its number among the texts of the scene's chapter, and its size in the scenes' measure.
struct Line {
    int number = 0; ///< 0 for no line.
    double size = 0;
    std::string_view category = {}; ///< Only for a line borrowed from another chapter.
};

/// Fades in a new bubble with one line or two, and returns it.
NodeHandle say(const Bubble& bubble, const Line& first, const Line& second = {});
/// Fades out the newest bubble's words; the bubble stays.
void takeBreath();
/// Fades new words into the newest bubble.
void sayOn(const Line& first, const Line& second = {});
/// Fades out every bubble.
void hush();
void hushIn(double ms);

/// Writes two lines straight onto the picture, no wider than `width`, and returns their group.
NodeHandle inscribe(int layer, Vec2 position, double rotation, double width, const Line& first, const Line& second);

/// Shows a line in white on the curtain's bottom bar, in place of the one before, and returns it.
NodeHandle showCaption(const Line& line);
void fadeOutCaption(double ms);
void removeCaption();

} // namespace ronkoland
