#pragma once

#include <string>
#include <string_view>

#include "core/state.hpp"

namespace ronkoland {

/// Text: number `n` of a category ("valikot", "ohjekyltit", "kappale1", ...) in the current language,
/// or else in English, or else empty.
std::string tekstia(std::string_view category, int n);

inline std::string menuText(int n) { return tekstia("valikot", n); }

/// The language as picture names spell it: "english", "finnish", "svenska", "german" or "french".
std::string_view languageName(Language language = settings.kieli);

/// A text in the game font, resting at kTextRestScale.
NodeHandle gameText(NodeHandle parent, std::string text, Vec2 centre, double size, Color color = kWhite);

} // namespace ronkoland
