#pragma once

#include <memory>

#include <SDL.h>

#include "platform/looks.hpp"

namespace platform {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;
using Surface = SdlPointer<SDL_Surface>;
using Texture = SdlPointer<SDL_Texture>;

/// Red, green, blue and alpha bytes. Everywhere past loading, the colours are premultiplied by the
/// alpha, which is what keeps dark fringes off scaled pictures.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

struct Capture::Pixels {
    Texture texture;
};

} // namespace platform
