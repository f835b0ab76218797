/*
 * Walks the display tree from parent to child, multiplying transforms and alphas on the way down,
 * and turns what each node shows into triangles in target pixels. The helpers that make triangles
 * add them to one shared vertex list, which flush hands to SDL and empties. Shapes and debug lines
 * flush before they return, so that their plain triangles never end up in a textured batch.
 * Colours are premultiplied throughout, to match the one blend mode in use.
 */
#include "platform/backend/renderer.hpp"

#include <algorithm>

#include "platform/particles.hpp"
#include "platform/physics.hpp"

namespace platform {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
/// How much of what is behind it a glowing particle hides. With none, fire would be white on a bright sky.
constexpr double kGlowCover = 0.8;

// With alpha 0.5, an opaque {200, 100, 0} becomes {100, 50, 0, 128}. Channels may come in out of
// range, as a particle's changing colour does, and are clamped; alpha is not, so it must lie
// between 0 and 1.
SDL_Color premultiplied(Color color, double alpha) {
    const auto clamped = [](double channel) { return std::clamp(channel, 0.0, 255.0); };
    const double opacity = alpha * clamped(color.a) / 255;
    const auto byte = [&](double channel) { return static_cast<Uint8>(std::lround(clamped(channel) * opacity)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(255)};
}

Color mix(Color from, Color to, double amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

SDL_Vertex vertex(Vec2 point, SDL_Color color, Vec2 uv = {}) {
    return {{static_cast<float>(point.x), static_cast<float>(point.y)},
            color,
            {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
}

/// The outline of a shape, pushed out by `grow` on each axis, with `segments` to a corner.
Polygon outline(const Shape& shape, Vec2 grow, int segments) {
    // Stops at 0, so that a shape pushed in by more than its half size shrinks to a point or line
    // rather than turning inside out. It also keeps the upper limit of the clamp below from being
    // negative.
    const Vec2 half{std::max(shape.size.x / 2 + grow.x, 0.0), std::max(shape.size.y / 2 + grow.y, 0.0)};
    const auto rounding = [&](double grown, double most) {
        // A square corner stays square however far it is pushed, while a round one grows with its
        // edge: radius 10 pushed out by 5 becomes 15.
        return shape.cornerRadius > 0 ? std::clamp(shape.cornerRadius + grown, 0.0, most) : 0;
    };
    const Vec2 radii{rounding(grow.x, half.x), rounding(grow.y, half.y)};
    Polygon points;
    double angle = 0;
    // Each corner gives segments + 1 points, even where they coincide, so the count depends on
    // `segments` alone. That lets rings of one shape be joined point by point.
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int step = 0; step <= segments; ++step) {
            points.push_back((half - radii) * corner + Vec2{1, 0}.rotated(angle + 90.0 * step / segments) * radii);
        }
        angle += 90;
    }
    return points;
}

Color bodyColor(const Body& body, const Fixture& fixture) {
    // A sensor is yellow whatever the type of its body.
    if (fixture.sensor) {
        return {255, 235, 0};
    }
    switch (body.type()) {
    case BodyType::Static: return {0, 255, 90};
    case BodyType::Kinematic: return {70, 140, 255};
    case BodyType::Dynamic: break;
    }
    return {255, 60, 200};
}

Polygon outline(const Fixture& fixture) {
    const auto* circle = std::get_if<Circle>(&fixture.shape);
    // What is not a circle must be a polygon, or std::get throws; another kind of shape would need
    // a branch of its own here.
    if (circle == nullptr) {
        return std::get<Polygon>(fixture.shape);
    }
    Polygon points = outline(Shape::circle(circle->radius), {}, 8);
    for (Vec2& point : points) {
        point += circle->centre;
    }
    return points;
}

/// Bodies know nothing of zoom, so their outlines take it from the group that their node is in.
Transform zoomOf(NodeHandle node) { return node->parent()->screenTransform(); }

/// Lengthens something of this length by `extra`, in that direction.
Transform stretch(Vec2 extra, double length) {
    // Also keeps the divisions below away from zero. Otherwise only the part of a vector that lies
    // along `extra` grows: with extra {0, 30} and length 10, the y axis becomes {0, 4}, so 10
    // turns into 40, and the x axis stays.
    if (extra == Vec2() || length <= 0) {
        return {};
    }
    const Vec2 along = extra / extra.length();
    return {Vec2{1, 0} + extra * (along.x / length), Vec2{0, 1} + extra * (along.y / length), {}};
}

} // namespace

// The blend mode adds the source as it is to the target times one minus the source's alpha,
// because the source has been multiplied by its alpha already. A channel of 100 with alpha 128
// over 200 gives about 100 + 100 = 200.
Renderer::Renderer(SDL_Renderer* renderer, bool patient)
    : _renderer(renderer),
      _premultiplied(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      _textures(renderer, patient) {}

void Renderer::draw(const Transform& toPixels, Vec2 targetSize) {
    // The test for what is off screen reads this, so it is set before anything is drawn.
    _target = {{}, targetSize};
    SDL_SetRenderDrawBlendMode(_renderer, _premultiplied);
    if (physics().drawMode != DrawMode::Debug) {
        expectPictures(*stage());
        drawNode(*stage(), toPixels, 1);
    }
    if (physics().drawMode != DrawMode::Normal) {
        drawBodies(toPixels);
    }
    // Drawn last and in every mode, so it lies over the debug lines too.
    drawNode(*display().overlay(), toPixels, 1);
}

/// Asking for all of a new screen's pictures before waiting for the first decodes them side by side.
void Renderer::expectPictures(const Node& node) {
    if (const auto* image = std::get_if<Image>(&node.look())) {
        _textures.expect(image->picture);
    } else if (const auto* sprite = std::get_if<Sprite>(&node.look())) {
        _textures.expect(sprite->sheet().picture);
    } else if (const auto* plume = std::get_if<Plume>(&node.look())) {
        for (const Emitter::Stream& stream : plume->state->streams) {
            _textures.expect(stream.type->image);
        }
    }
    // Unlike drawing, this does not stop at a node with no alpha. Pictures of hidden nodes are
    // thus decoded early, and count as needed for as long as the node is in the tree.
    for (const auto& child : node.ownedChildren()) {
        expectPictures(*child);
    }
}

void Renderer::drawNode(const Node& node, const Transform& parent, double parentAlpha) {
    const double alpha = parentAlpha * node.alpha();
    // Children multiply by this alpha, so the whole branch would be invisible too.
    if (alpha <= 0) {
        return;
    }
    const Transform place = parent * node.transform();
    const SDL_Color color = premultiplied(node.tint(), alpha);
    const Look& look = node.look();
    if (const auto* image = std::get_if<Image>(&look)) {
        drawPicture(*image, {{}, image->size}, place, color);
    } else if (const auto* sprite = std::get_if<Sprite>(&look)) {
        drawPicture(sprite->sheet(), sprite->frameArea(), place, color);
    } else if (const auto* shape = std::get_if<Shape>(&look)) {
        // Gets the plain tint, as a shape blends its top and bottom colours before premultiplying
        // them.
        drawShape(*shape, node.tint(), place, alpha);
    } else if (const auto* text = std::get_if<Text>(&look)) {
        drawText(*text, place, color);
    } else if (const auto* plume = std::get_if<Plume>(&look)) {
        // Gets the parent's transform, as the particles' positions are in the parent's units; the
        // plume's own transform does not move them.
        drawPlume(*plume, parent, alpha);
    } else if (const auto* capture = std::get_if<Capture>(&look); capture != nullptr && capture->pixels) {
        quad(capture->pixels->texture.get(), place, capture->size, kWholeTexture, color);
    }
    // After the node's own look, so that children cover it. They are visited even if the node
    // itself is off screen, since they may lie elsewhere.
    for (const auto& child : node.ownedChildren()) {
        drawNode(*child, place, alpha);
    }
}

bool Renderer::isOffScreen(const Transform& place, Vec2 size) const {
    // Compares the distance from the target's nearest point with half the diagonal, so rotation
    // does not matter. A size of {60, 80} at magnification 2 reaches 100 pixels from its centre:
    // 90 pixels outside it is still drawn, at 110 it is skipped.
    return distance(place.origin, _target.clamp(place.origin)) > size.length() / 2 * place.magnification();
}

void Renderer::drawPicture(const Image& image, Rect area, const Transform& place, SDL_Color color) {
    if (!isOffScreen(place, area.size)) {
        // The area is in the units of the whole image: on a sheet of 200 by 100, a frame of 50 by
        // 50 at {50, 0} gets uv {0.25, 0} and size {0.25, 0.5}. The width asked for below is
        // likewise that of the whole sheet, not of the frame.
        const Vec2 toUv{1 / image.size.x, 1 / image.size.y};
        SDL_Texture* texture = _textures.picture(image.picture, image.size.x * place.magnification());
        quad(texture, place, area.size, {area.topLeft * toUv, area.size * toUv}, color);
    }
}

void Renderer::drawText(const Text& text, const Transform& place, SDL_Color color) {
    const auto [texture, ems] = _textures.text(text.string, text.fontSize * place.magnification());
    // The measured width, which the raster's differs from by its rounding, keeps layouts exact.
    quad(texture, place, {text.size().x, ems.y * text.fontSize}, kWholeTexture, color);
}

void Renderer::drawShape(const Shape& shape, Color fill, const Transform& place, double alpha) {
    // A flattened shape covers nothing, and an axis of no length would make the feather's division
    // fail.
    if (cross(place.xAxis, place.yAxis) == 0) {
        return;
    }
    // Each edge fades out over one pixel, so that it looks smooth. An upright rectangle is left
    // sharp, so that two side by side show no seam.
    const bool sharp = shape.cornerRadius == 0 && place.xAxis.y == 0;
    // Half a pixel in the shape's own units: 0.25 where the axis is 2 long. The rings below go
    // this far in and out, which makes the fade one pixel wide.
    const Vec2 feather = sharp ? Vec2{} : Vec2{0.5 / place.xAxis.length(), 0.5 / place.yAxis.length()};
    // Grows with the root of the radius in pixels: radius 16 at magnification 4 gives 8 * 1.5 =
    // 12.
    const int segments =
        std::clamp(static_cast<int>(std::sqrt(shape.cornerRadius * place.magnification()) * 1.5), 1, 32);
    const auto ring = [&](double grow, double feathers, Color top, Color bottom) {
        Ring made{outline(shape, Vec2{grow, grow} + feather * feathers, segments)};
        for (Vec2& point : made.points) {
            // From 0 at the top to 1 at the bottom, as the shape is centred on its origin: at
            // height 100, y = -50 gives 0 and y = 0 gives 0.5. It has to be worked out before the
            // point is turned into pixels.
            const double depth = std::clamp(point.y / std::max(shape.size.y, 1.0) + 0.5, 0.0, 1.0);
            made.colors.push_back(premultiplied(mix(top, bottom, depth), alpha));
            point = place(point);
        }
        return made;
    };
    const auto clearRing = [&](double grow, double feathers) {
        return ring(grow, feathers, kTransparent, kTransparent);
    };

    if (fill.a > 0 || shape.bottomFill) {
        const Ring inside = ring(0, -1, fill, shape.bottomFill.value_or(fill));
        fan(inside);
        strip(inside, clearRing(0, 1));
    }
    if (shape.strokeWidth > 0) {
        // With width 4, strokeInside 1 puts the stroke between -4 and 0, and 0 puts it between 0
        // and 4. Three strips then cross it: a fade in, the solid middle and a fade out.
        const double inward = -shape.strokeWidth * shape.strokeInside;
        const double outward = inward + shape.strokeWidth;
        const Ring inner = ring(inward, 1, shape.strokeColor, shape.strokeColor);
        const Ring outer = ring(outward, -1, shape.strokeColor, shape.strokeColor);
        strip(clearRing(inward, -1), inner);
        strip(inner, outer);
        strip(outer, clearRing(outward, 1));
    }
    flush(nullptr);
}

void Renderer::drawPlume(const Plume& plume, const Transform& parent, double alpha) {
    const Emitter& emitter = *plume.state;
    const double lag = particles().lag();
    for (const Emitter::Particle& particle : emitter.particles) {
        const ParticleType& type = *particle.type;
        const double scale = particle.scale * emitter.scale;
        // The rightmost applies first: the particle is scaled and turned, then smeared along its
        // velocity, then placed. The smear thus follows the direction of travel whatever the
        // rotation. The lag moves only the drawn position, not the particle.
        Transform place = parent * Transform::placing(particle.position + particle.velocity * lag, 0, {1, 1}) *
                          stretch(particle.velocity * type.smear, type.size.y * scale) *
                          Transform::placing({}, particle.rotation, {scale, scale});
        // Moves the centre so that the reference point lands on the particle's position: for size
        // {40, 40} and reference {10, 20}, by {10, 0}. It comes before the off-screen test, which
        // takes the origin for the centre.
        place.origin = place(type.size / 2 - type.reference.value_or(type.size / 2));
        if (particle.alpha <= 0 || isOffScreen(place, type.size)) {
            continue;
        }
        // Age is in milliseconds and the change is per second: -100 after an age of 500 leaves 205
        // of 255.
        const double seconds = particle.age / 1000;
        const Color change = type.colorChange;
        SDL_Color color = premultiplied({255 + change.r * seconds, 255 + change.g * seconds, 255 + change.b * seconds},
                                        alpha * particle.alpha);
        // Premultiplied colour that covers less than it shows is light added.
        color.a = type.additive ? static_cast<Uint8>(color.a * kGlowCover) : color.a;
        quad(_textures.picture(type.image, type.size.x * place.magnification()), place, type.size, kWholeTexture,
             color);
    }
}

void Renderer::drawBodies(const Transform& toPixels) {
    for (const NodeHandle node : physics().bodies()) {
        const Transform place = toPixels * zoomOf(node);
        for (const Fixture& fixture : node->body().fixtures()) {
            const Polygon points = outline(fixture);
            // The remainder joins the last point to the first, closing the outline.
            for (std::size_t index = 0; index < points.size(); ++index) {
                line(place(points[index]), place(points[(index + 1) % points.size()]),
                     premultiplied(bodyColor(node->body(), fixture), 0.9));
            }
        }
    }
    for (const Joint joint : physics().joints()) {
        // The arms are added after the transform, so the cross stays 8 pixels wide at any zoom.
        const Vec2 anchor = (toPixels * zoomOf(joint->second()))(joint->anchor());
        for (const Vec2 arm : {Vec2{4, 4}, Vec2{4, -4}}) {
            line(anchor - arm, anchor + arm, premultiplied({0, 255, 255}, 1));
        }
    }
    flush(nullptr);
}

void Renderer::quad(SDL_Texture* texture, const Transform& place, Vec2 size, Rect uv, SDL_Color color) {
    // No texture is ready yet, or there is none; the node is left out of this frame.
    if (texture == nullptr) {
        return;
    }
    // Two triangles that share a diagonal, centred on the origin: a size of {40, 20} runs from
    // {-20, -10} to {20, 10}.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        _vertices.push_back(vertex(place(size * corner - size / 2), color, uv.topLeft + uv.size * corner));
    }
    // SDL blends textured triangles by the texture's own mode; the one set on the renderer serves
    // only the plain ones.
    SDL_SetTextureBlendMode(texture, _premultiplied);
    flush(texture);
}

void Renderer::fan(const Ring& ring) {
    // Every triangle starts at point 0, which fills the outline correctly only if it is convex.
    // Eight points make six triangles.
    for (std::size_t last = 2; last < ring.points.size(); ++last) {
        for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
            _vertices.push_back(vertex(ring.points[index], ring.colors[index]));
        }
    }
}

void Renderer::strip(const Ring& inner, const Ring& outer) {
    const auto add = [&](const Ring& ring, std::size_t index) {
        _vertices.push_back(vertex(ring.points[index], ring.colors[index]));
    };
    // Joins points of equal index, so both rings must have the same number of them. Each step adds
    // two triangles, and the last one wraps round to the start.
    for (std::size_t index = 0; index < inner.points.size(); ++index) {
        const std::size_t next = (index + 1) % inner.points.size();
        add(inner, index), add(outer, index), add(outer, next);
        add(inner, index), add(outer, next), add(inner, next);
    }
}

void Renderer::line(Vec2 from, Vec2 to, SDL_Color color) {
    // 0.75 pixels to either side, so a line is 1.5 wide. The lower limit avoids dividing by zero
    // when both ends meet.
    const Vec2 side = (to - from).rotated(90) * (0.75 / std::max(distance(from, to), 0.001));
    for (const Vec2 point : {from - side, from + side, to + side, from - side, to + side, to - side}) {
        _vertices.push_back(vertex(point, color));
    }
}

/// SDL joins calls with the same texture into one batch by itself.
void Renderer::flush(SDL_Texture* texture) {
    // Emptied after each call, or the next one would draw these triangles again.
    if (!_vertices.empty()) {
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr, 0);
        _vertices.clear();
    }
}

} // namespace platform
