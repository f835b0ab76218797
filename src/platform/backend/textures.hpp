#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/backend/bitmap.hpp"

namespace platform {

/// Decodes picture files on a few background threads.
class Decoder {
public:
    Decoder();
    std::future<std::vector<Bitmap>> decode(std::string path);

private:
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<std::vector<Bitmap>()>> _queue;
    std::vector<std::jthread> _threads;
};

/// The pictures and texts on the graphics card. Of each picture it keeps only the halved copies
/// that are near the size it is shown at, and it lets go of what has not been shown for a while.
class Textures {
public:
    /// A `patient` cache waits for a sharper copy of a picture instead of making do for a few frames.
    Textures(SDL_Renderer* renderer, bool patient) : _renderer(renderer), _patient(patient) {}

    /// Starts decoding a picture that is about to be needed.
    void expect(const std::string& name);
    /// The copy that suits a picture shown so many pixels wide. Null for a missing or broken one.
    SDL_Texture* picture(const std::string& name, double pixelsWide);

    struct Lettering {
        SDL_Texture* texture;
        Vec2 size; ///< In ems.
    };
    Lettering text(const std::string& string, double pixelsPerEm);

    void endFrame();

private:
    struct Picture {
        std::future<std::vector<Bitmap>> decoding;
        std::vector<Bitmap> decoded; ///< Until the frame ends, for every size that it shows the picture at.
        std::vector<Texture> levels; ///< From the full size down; only the sizes it has been shown at are made.
        int fullWidth = 0;
        bool broken = false;
        std::size_t bytes = 0;
        long lastNeeded = 0;
    };

    struct Writing {
        Texture texture;
        Vec2 size;
        long lastNeeded = 0;
    };

    Picture& entry(const std::string& name);
    /// Whether the picture's first decoding is done, waiting as long as this frame may.
    bool waitFor(const Picture& picture);
    static void receive(const std::string& name, Picture& picture);
    void upload(Picture& picture, double pixelsWide) const;

    SDL_Renderer* _renderer;
    bool _patient;
    long _frame = 0;
    std::optional<std::chrono::steady_clock::time_point> _waitEnds; ///< Of this frame's waiting for pictures.
    std::unordered_map<std::string, Picture> _pictures;
    std::map<std::pair<int, std::string>, Writing> _writings;
    Decoder _decoder;
};

} // namespace platform
