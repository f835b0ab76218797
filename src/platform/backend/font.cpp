/*
 * Measures and draws text with the same font file opened twice. One copy stays at the measuring
 * size while the other is resized for each drawing, so drawing can't disturb a measurement. Sizes
 * are remembered in ems and so hold for any text size. If the font can't be opened, sizes are zero
 * and there are no surfaces.
 */
#include "platform/backend/font.hpp"

#include <algorithm>
#include <sstream>

#include <SDL_ttf.h>

#include "platform/assets.hpp"

namespace platform {
namespace {

constexpr const char* kFontFile = "font.otf";
constexpr int kMeasuringSize = 256;
constexpr std::size_t kMostRemembered = 2000; // Counting scores would fill the memory otherwise.

TTF_Font* open() {
    TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(assets().path(kFontFile).c_str(), kMeasuringSize) : nullptr;
    if (font == nullptr) {
        assets().reportFault(kFontFile, TTF_GetError());
        return nullptr;
    }
    // Unhinted, a text keeps its proportions at every size.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    return font;
}

// TTF_Init is counted, so each of the two opens is matched by a quit of its own.
void close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace

Typeface::Typeface() : _measuring(open()), _drawing(open()) {}

Typeface::~Typeface() {
    close(_drawing);
    close(_measuring);
}

Vec2 Typeface::measure(const std::string& text) {
    if (_measured.size() > kMostRemembered) {
        _measured.clear();
    }
    // A new text starts at size zero, and stays there if there is no font.
    const auto [entry, isNew] = _measured.try_emplace(text);
    Vec2& size = entry->second;
    if (isNew && _measuring != nullptr) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            int width = 0;
            TTF_SizeUTF8(_measuring, line.c_str(), &width, nullptr);
            size = {std::max<double>(size.x, width), size.y + TTF_FontLineSkip(_measuring)};
        }
        size = size / kMeasuringSize;
    }
    return size;
}

SDL_Surface* Typeface::rasterise(const std::string& text, int pixelsPerEm) {
    if (_drawing == nullptr || text.empty() || TTF_SetFontSize(_drawing, pixelsPerEm) != 0) {
        return nullptr;
    }
    constexpr SDL_Color kInk{255, 255, 255, 255};
    // A wrap width of 0 breaks the text at its newlines alone.
    return text.find('\n') == std::string::npos ? TTF_RenderUTF8_Blended(_drawing, text.c_str(), kInk)
                                                : TTF_RenderUTF8_Blended_Wrapped(_drawing, text.c_str(), kInk, 0);
}

} // namespace platform
