#pragma once

#include <string>
#include <string_view>

#include "core/prelude.hpp"

// What the title screen, the menu pages, the settings and the credits are all made of.

namespace ronkoland {

inline constexpr const char* kSpeechBubble = "kuvat/puhekupla1.png";

enum class Curtain {
    Background = 1, ///< The menus' picture, behind everything.
    Black = 3,      ///< In front of everything.
};

/// Lays a curtain at alpha 0. The caller fades and removes it.
NodeHandle makeMenuCurtain(Curtain kind);

/// A see-through black plate for white text.
NodeHandle darkPlate(NodeHandle parent, Vec2 centre, Vec2 size, double cornerRadius, double alpha = 0.5);

/// A text that is made smaller in the languages where it would be wider than `width`.
NodeHandle fittedText(NodeHandle parent, std::string text, Vec2 centre, double size, double width,
                      Color color = kWhite);
/// Gives such a text other words.
void refitText(NodeHandle label, std::string text, double width);

/// The hero standing, facing right.
std::string heroPicture(bool girl);
/// The picture "kieli/<stem>_<language>.png" in the current language.
std::string localPicture(std::string_view stem);

/// A handler that acts in one phase of a touch, and takes the touch in all of them.
TouchHandler onPhase(TouchPhase phase, Callback action);

} // namespace ronkoland
