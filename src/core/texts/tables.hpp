#pragma once

#include <array>
#include <span>
#include <string_view>

namespace ronkoland {

/// One text in English, Finnish, Swedish, German and French. An empty one falls back to English.
struct TextRow {
    int number;
    std::array<std::string_view, 5> inLanguage;
};

using TextTable = std::span<const TextRow>;

TextTable menuTexts();
TextTable signTexts();
TextTable chapter1Texts();
TextTable chapter2Texts();
TextTable chapter3Texts();
TextTable chapter4Texts();
TextTable chapter5Texts();
TextTable chapter6Texts();
TextTable chapter7Texts();
TextTable episode101Texts();
TextTable episode102Texts();

} // namespace ronkoland
