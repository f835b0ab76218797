#pragma once

#include <map>
#include <string>

#include "platform/geometry.hpp"

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library's name.
struct SDL_Surface;

namespace platform {

/// The game's one typeface, which every font name stands for.
class Typeface {
public:
    /// A file that can't be opened is an asset fault; texts are then empty.
    Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// The size of the text in ems.
    Vec2 measure(const std::string& text);

    /// White centred lines with straight alpha, for the caller to free. Null when there is nothing to show.
    SDL_Surface* rasterise(const std::string& text, int pixelsPerEm);

private:
    _TTF_Font* _measuring;
    _TTF_Font* _drawing;
    std::map<std::string, Vec2> _measured;
};

Typeface& typeface();

} // namespace platform
