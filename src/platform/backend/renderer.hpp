#pragma once

#include <vector>

#include "platform/backend/textures.hpp"
#include "platform/display.hpp"

namespace platform {

/// Turns the display tree into triangles.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, bool patient);

    /// Draws the whole tree onto the current render target, `toPixels` mapping design units to it.
    void draw(const Transform& toPixels, Vec2 targetSize);
    void endFrame() { _textures.endFrame(); }

private:
    /// A closed line of points with a colour each; strips between such rings make up every shape.
    struct Ring {
        Polygon points;
        std::vector<SDL_Color> colors;
    };

    void expectPictures(const Node& node);
    void drawNode(const Node& node, const Transform& parent, double parentAlpha);
    void drawPicture(const Image& image, Rect area, const Transform& place, SDL_Color color);
    void drawText(const Text& text, const Transform& place, SDL_Color color);
    void drawShape(const Shape& shape, Color fill, const Transform& place, double alpha);
    void drawPlume(const Plume& plume, const Transform& parent, double alpha);
    void drawBodies(const Transform& toPixels);

    bool isOffScreen(const Transform& place, Vec2 size) const;
    void quad(SDL_Texture* texture, const Transform& place, Vec2 size, Rect uv, SDL_Color color);
    void fan(const Ring& ring);
    void strip(const Ring& inner, const Ring& outer);
    void line(Vec2 from, Vec2 to, SDL_Color color);
    void flush(SDL_Texture* texture);

    SDL_Renderer* _renderer;
    SDL_BlendMode _premultiplied;
    Textures _textures;
    Rect _target;
    std::vector<SDL_Vertex> _vertices;
};

} // namespace platform
