#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/sdl.hpp"

namespace platform {

/// Premultiplied pixels in memory. Safe to make on any thread.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    /// Takes the surface over. Empty for a null one.
    static Bitmap from(Surface surface);
    /// A picture file and its ever smaller halved copies. None when the file cannot be decoded.
    static std::vector<Bitmap> loadWithHalves(const std::string& path);

    Bitmap halved() const;
    Texture upload(SDL_Renderer* renderer) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace platform
