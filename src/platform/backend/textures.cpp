#include "platform/backend/textures.hpp"

#include <algorithm>

#include <malloc.h>

#include <SDL_image.h>

#include "platform/assets.hpp"
#include "platform/backend/font.hpp"

namespace platform {
namespace {

constexpr int kDecodingThreads = 3;
constexpr int kLeastMappedBytes = 256 << 10;
constexpr std::size_t kIdlePictureBudget = 24U << 20U; // Bytes.
constexpr long kFramesToKeepUnshown = 120;
// How long a frame in a window may wait, in all, for pictures it shows for the first time. What is not decoded by
// then comes a frame or two later, rather than hold up the game's pace.
constexpr auto kLongestWaitForNewPictures = std::chrono::milliseconds(4);
constexpr double kTextSizesPerDoubling = 8; // A growing text is drawn anew this often.
constexpr double kLargestEm = 320;          // Pixels.

/// The smallest copy that still has a pixel for nearly every one on the screen.
std::size_t levelFor(int fullWidth, std::size_t levelCount, double pixelsWide) {
    const double halvings = std::log2(fullWidth / std::max(pixelsWide, 1.0)) + 0.1;
    return std::min(static_cast<std::size_t>(std::max(halvings, 0.0)), levelCount - 1);
}

bool isReady(const std::future<std::vector<Bitmap>>& decoding) {
    return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

Decoder::Decoder() {
    // Decoded pixels are large and short-lived. Left to itself, the allocator soon keeps blocks of that size in
    // the heap, one heap a thread, where the freed ones linger; asked to map each one of its own, it hands them
    // back to the system as soon as the picture is on the graphics card.
    mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); // Here, because the threads would race to do it.
    for (int count = 0; count < kDecodingThreads; ++count) {
        _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

std::future<std::vector<Bitmap>> Decoder::decode(std::string path) {
    const std::scoped_lock lock(_mutex);
    _wake.notify_one();
    return _queue.emplace_back([path = std::move(path)] { return Bitmap::loadWithHalves(path); }).get_future();
}

void Decoder::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [&] { return !_queue.empty(); }) && !stop.stop_requested()) {
        auto task = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
    SDL_TLSCleanup(); // Frees the last error message, as SDL does only for threads of its own.
}

Textures::Picture& Textures::entry(const std::string& name) {
    const auto [found, isNew] = _pictures.try_emplace(name);
    Picture& picture = found->second;
    if (isNew) {
        picture.decoding = _decoder.decode(assets().path(name));
    }
    picture.lastNeeded = _frame;
    return picture;
}

void Textures::expect(const std::string& name) { entry(name); }

SDL_Texture* Textures::picture(const std::string& name, double pixelsWide) {
    Picture& picture = entry(name);
    if (picture.decoding.valid() && (isReady(picture.decoding) || (picture.levels.empty() && waitFor(picture)))) {
        receive(name, picture);
    }
    if (picture.levels.empty()) {
        return nullptr;
    }
    std::size_t level = levelFor(picture.fullWidth, picture.levels.size(), pixelsWide);
    if (!picture.levels[level] && picture.decoded.empty() && !picture.decoding.valid() && !picture.broken) {
        picture.decoding = _decoder.decode(assets().path(name));
        if (_patient) {
            receive(name, picture);
        }
    }
    upload(picture, pixelsWide);
    // While the right copy is on its way, the nearest one there is, the sharper first.
    for (std::size_t step = 0; step < picture.levels.size(); ++step) {
        if (step <= level && picture.levels[level - step]) {
            return picture.levels[level - step].get();
        }
        if (level + step < picture.levels.size() && picture.levels[level + step]) {
            return picture.levels[level + step].get();
        }
    }
    return nullptr;
}

bool Textures::waitFor(const Picture& picture) {
    if (_patient) {
        picture.decoding.wait();
        return true;
    }
    if (!_waitEnds) {
        _waitEnds = std::chrono::steady_clock::now() + kLongestWaitForNewPictures;
    }
    return picture.decoding.wait_until(*_waitEnds) == std::future_status::ready;
}

void Textures::receive(const std::string& name, Picture& picture) {
    picture.decoded = picture.decoding.get();
    picture.broken = picture.decoded.empty();
    if (picture.broken) {
        assets().reportFault(name, "the picture cannot be decoded");
        return;
    }
    picture.fullWidth = picture.decoded.front().width;
    picture.levels.resize(picture.decoded.size());
}

void Textures::upload(Picture& picture, double pixelsWide) const {
    // With room to grow by half, as things do when the camera zooms in. The smaller copies wait until the picture is
    // shown smaller: most pictures are only ever shown at about one size.
    const std::size_t sharpest = levelFor(picture.fullWidth, picture.levels.size(), 1.5 * pixelsWide);
    const std::size_t shown = levelFor(picture.fullWidth, picture.levels.size(), pixelsWide);
    for (std::size_t level = sharpest; level <= shown && level < picture.decoded.size(); ++level) {
        if (!picture.levels[level]) {
            picture.levels[level] = picture.decoded[level].upload(_renderer);
            picture.broken = picture.broken || !picture.levels[level];
            picture.bytes += picture.decoded[level].pixels.size() * sizeof(Bitmap::Pixel);
            // On the card now, so its pixels in memory go at once rather than at the frame's end.
            picture.decoded[level].pixels = {};
        }
    }
}

Textures::Lettering Textures::text(const std::string& string, double pixelsPerEm) {
    const double steps = std::ceil(std::log2(std::clamp(pixelsPerEm, 4.0, kLargestEm)) * kTextSizesPerDoubling);
    const auto em = static_cast<int>(std::lround(std::exp2(steps / kTextSizesPerDoubling)));
    const auto [found, isNew] = _writings.try_emplace({em, string});
    Writing& writing = found->second;
    if (isNew) {
        const Bitmap bitmap = Bitmap::from(Surface(typeface().rasterise(string, em)));
        writing.texture = bitmap.pixels.empty() ? nullptr : bitmap.upload(_renderer);
        writing.size = Vec2{bitmap.width, bitmap.height} / em;
    }
    writing.lastNeeded = _frame;
    return {writing.texture.get(), writing.size};
}

void Textures::endFrame() {
    std::erase_if(_writings, [&](const auto& each) { return each.second.lastNeeded < _frame; });

    std::vector<decltype(_pictures)::iterator> idle;
    for (auto each = _pictures.begin(); each != _pictures.end(); ++each) {
        each->second.decoded.clear();
        if (each->second.lastNeeded < _frame) {
            idle.push_back(each);
        }
    }
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastNeeded > b->second.lastNeeded; });
    std::size_t kept = 0;
    for (const auto each : idle) {
        const Picture& picture = each->second;
        kept += picture.bytes;
        if (kept > kIdlePictureBudget ||
            (picture.decoding.valid() && picture.lastNeeded + kFramesToKeepUnshown < _frame)) {
            _pictures.erase(each);
        }
    }
    ++_frame;
    _waitEnds.reset();
}

} // namespace platform
