/*
 * Turns a decoded surface into tightly packed premultiplied pixels, derives ever smaller copies,
 * and uploads them as textures. Colours are premultiplied before any halving, since averaging
 * straight alpha would let the colour of transparent pixels bleed into their neighbours. A bitmap
 * without pixels stands for a failed load.
 */
#include "platform/backend/bitmap.hpp"

#include <algorithm>

#include <SDL_image.h>

namespace platform {
namespace {

constexpr int kSmallestSide = 8;

} // namespace

Bitmap Bitmap::from(Surface surface) {
    // A failed conversion leaves the surface null, which the next test catches.
    if (surface && surface->format->format != kPixelFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), kPixelFormat, 0));
    }
    if (!surface) {
        return {};
    }
    Bitmap bitmap{surface->w, surface->h};
    bitmap.pixels.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    // Copied row by row, because a surface's pitch may be longer than its pixels need.
    for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
    }
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Opaque
        // pixels would not change, so they are skipped.
        for (std::size_t channel = 0; channel < 3 && pixel[3] != 255; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
    return bitmap;
}

std::vector<Bitmap> Bitmap::loadWithHalves(const std::string& path) {
    std::vector<Bitmap> levels;
    levels.push_back(from(Surface(IMG_Load(path.c_str()))));
    if (levels.front().pixels.empty()) {
        return {};
    }
    // Goes on until the shorter side is 8 or less: 100x40 is followed by 50x20, 25x10 and 13x5.
    while (std::min(levels.back().width, levels.back().height) > kSmallestSide) {
        levels.push_back(levels.back().halved());
    }
    return levels;
}

// Averages blocks of 2x2 pixels. Odd sides round up, so 5x3 gives 3x2, and the last column or row
// is counted twice instead of reading past the edge.
Bitmap Bitmap::halved() const {
    Bitmap half{(width + 1) / 2, (height + 1) / 2};
    half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height));
    Pixel* out = half.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        const Pixel* lower = y + 1 < height ? upper + width : upper;
        for (int left = 0; left < width; left += 2, ++out) {
            const int right = std::min(left + 1, width - 1);
            for (std::size_t c = 0; c < 4; ++c) {
                (*out)[c] = static_cast<std::uint8_t>(
                    (upper[left][c] + upper[right][c] + lower[left][c] + lower[right][c] + 2) / 4);
            }
        }
    }
    return half;
}

Texture Bitmap::upload(SDL_Renderer* renderer) const {
    Texture texture(SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture) {
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture;
}

} // namespace platform
