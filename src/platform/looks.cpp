/*
 * Measures looks and works out which frame a sprite shows. A sprite stores no frame counter: it
 * keeps the start time of its sequence and derives the frame from the clock whenever asked, so
 * nothing has to update it.
 */
#include "platform/looks.hpp"

#include <algorithm>

#include "platform/assets.hpp"
#include "platform/backend/font.hpp"
#include "platform/log.hpp"
#include "platform/timers.hpp"

namespace platform {

Image::Image(std::string name) : picture(std::move(name)), size(assets().pictureSize(picture)) {}

// The table must not be empty, since its first entry starts playing at once.
Sprite::Sprite(std::string name, Vec2 frameSize, std::span<const Sequence> sequences)
    : _sheet(std::move(name)), _frameSize(frameSize), _sequences(sequences), _playing(&sequences.front()),
      _startedAt(now()) {}

void Sprite::play(std::string_view name) {
    const auto found =
        std::find_if(_sequences.begin(), _sequences.end(), [&](auto& each) { return each.name == name; });
    if (found == _sequences.end()) {
        // An unknown name is reported and the current sequence plays on undisturbed.
        assets().reportFault(_sheet.picture, fmt::format("there is no sequence \"{}\"", name));
        return;
    }
    _playing = &*found;
    _startedAt = now();
}

int Sprite::frame() const {
    const double runs = (now() - _startedAt) / _playing->time;
    // With first 5, count 4 and time 200, 250 ms make 1.25 runs, or 5 frames; 5 % 4 is 1, so frame
    // 6 shows.
    return _playing->first + static_cast<int>(runs * _playing->count) % _playing->count;
}

Rect Sprite::frameArea() const {
    // At least one column, because the divisions below need a divisor above zero.
    const int columns = std::max(1, static_cast<int>(std::lround(_sheet.size.x / _frameSize.x)));
    const int index = frame() - 1;
    // Frame 6 on a sheet of 4 columns has index 5: column 1, row 1, both counted from 0.
    return {_frameSize * Vec2{index % columns, index / columns}, _frameSize};
}

Vec2 Text::size() const { return typeface().measure(string) * fontSize; }

std::optional<Vec2> sizeOf(const Look& look) {
    struct Measure {
        std::optional<Vec2> operator()(const Group&) const { return std::nullopt; }
        std::optional<Vec2> operator()(const Image& image) const { return image.size; }
        std::optional<Vec2> operator()(const Sprite& sprite) const { return sprite.frameSize(); }
        std::optional<Vec2> operator()(const Shape& shape) const { return shape.size; }
        std::optional<Vec2> operator()(const Text& text) const { return text.size(); }
        std::optional<Vec2> operator()(const Capture& capture) const { return capture.size; }
        std::optional<Vec2> operator()(const Plume&) const { return std::nullopt; }
    };
    return std::visit(Measure{}, look);
}

} // namespace platform
