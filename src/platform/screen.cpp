/*
 * Opens the window and its renderer through SDL, draws frames into them and turns SDL's events
 * into pointer input. Parts owns all the SDL objects; each drawing starts with measure(), which
 * refreshes the viewport shared through display(), and goes through paint(). draw() only fills the
 * back buffer and present() shows it, while capture() paints the same scene into a texture and
 * screenshot() reads the drawn pixels back into memory.
 */
#include "platform/screen.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/assets.hpp"
#include "platform/backend/opener.hpp"
#include "platform/backend/pointers.hpp"
#include "platform/backend/renderer.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

constexpr double kMostOfDesktop = 0.9;
constexpr int kLeastWindowWidth = 390;
constexpr int kLeastWindowHeight = 240;

/// Graphics drivers never free what they set up, which is not a leak of ours to report.
#ifdef __SANITIZE_ADDRESS__
using DriverCall = __lsan::ScopedDisabler;
#else
// Without the leak checker the guard is an empty object that costs nothing, so callers need no
// #ifdef.
struct DriverCall {};
#endif

/// Keeps SDL's video running for as long as it lives.
class Video {
public:
    explicit Video(bool offscreen) {
        [[maybe_unused]] const DriverCall driver;
        // Left to itself, SDL would take a missing display for a wish to draw off screen.
        if (offscreen) {
            // The hints must be set before SDL_Init reads them. This one overrides even the
            // SDL_VIDEODRIVER environment variable, while the plain SDL_SetHint below gives way to
            // it.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
        }
        // Keeps SDL from sending a second, made-up mouse event for each touch.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // On screen, SDL turns an interrupt into SDL_QUIT, which pollEvents() reports. Off screen
        // its handlers stay out, so the signal ends the process as usual.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

template <class T>
SdlPointer<T> require(T* made, const char* what) {
    if (made == nullptr) {
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    }
    return SdlPointer<T>(made);
}

SdlPointer<SDL_Window> openWindow(const ScreenOptions& options) {
    [[maybe_unused]] const DriverCall driver;
    double shrink = 1;
    if (SDL_Rect desktop; !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // The tighter side decides, and 1.0 keeps the window from growing. With 1920 by 1080
        // usable, a request for 1200 by 1600 gives min(1, 1.44, 0.6075), so the window is about
        // 729 by 972.
        shrink =
            std::min({1.0, kMostOfDesktop * desktop.w / options.width, kMostOfDesktop * desktop.h / options.height});
    }
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(options.width * shrink),
                   static_cast<int>(options.height * shrink)};
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Opened over the whole display, so that it fills it also where no window manager makes it so.
        if (SDL_Rect display; SDL_GetDisplayBounds(0, &display) == 0) {
            place = display;
        }
    }
    auto window =
        require(SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags), "open a window");
    if (!options.offscreen) {
        // SDL enlarges a window that is below its minimum, so off screen none is set and a small
        // picture keeps the size asked for.
        SDL_SetWindowMinimumSize(window.get(), kLeastWindowWidth, kLeastWindowHeight);
    }
    return window;
}

SdlPointer<SDL_Renderer> openRenderer(SDL_Window* window, bool offscreen) {
    [[maybe_unused]] const DriverCall driver;
    const Uint32 sync = offscreen ? 0 : Uint32{SDL_RENDERER_PRESENTVSYNC};
    return require(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync),
                   "draw with OpenGL");
}

// Rounds the edges and takes the size from them, so that neighbouring rectangles meet without a
// gap. From 10.4 to 20.6 gives 10 to 21, a width of 11, where rounding the length alone would give
// 10.
SDL_Rect toPixelRect(Vec2 topLeft, Vec2 bottomRight) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
            whole(bottomRight.y) - whole(topLeft.y)};
}

} // namespace

struct Screen::Parts {
    explicit Parts(const ScreenOptions& options)
        : video(options.offscreen), window(openWindow(options)), sdl(openRenderer(window.get(), options.offscreen)),
          renderer(sdl.get(), options.patient),
          finish(options.offscreen ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish")) : nullptr) {}

    /// Brings the display's viewport up to date with the window.
    const Viewport& measure() const {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(sdl.get(), &width, &height);
        return display().viewport = Viewport({width, height});
    }

    void paint(const Transform& toPixels, Vec2 targetSize, const SDL_Rect* clip) {
        [[maybe_unused]] const DriverCall driver;
        SDL_RenderSetClipRect(sdl.get(), nullptr);
        SDL_SetRenderDrawColor(sdl.get(), 0, 0, 0, 255);
        // The whole target turns black before the clip is set, which leaves black bars around the
        // visible part.
        SDL_RenderClear(sdl.get());
        SDL_RenderSetClipRect(sdl.get(), clip);
        renderer.draw(toPixels, targetSize);
        SDL_RenderFlush(sdl.get());
    }

    // The order of these members matters: each needs the ones before it, and they are destroyed in
    // reverse, so the renderer goes before its window and SDL_Quit comes last. `finish` is looked
    // up once `sdl` has made the OpenGL context.
    Video video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> sdl;
    Renderer renderer;
    void (*finish)() = nullptr; ///< Off screen, where no display takes the frame.
    Pointers pointers;
};

Screen::Screen(const ScreenOptions& options) : _parts(std::make_unique<Parts>(options)) {
    _parts->measure();
    if (!options.offscreen) {
        // SDL starts the desktop's opener itself, with no shell in between. It cannot tell whether the
        // opener found a program, so an app's address that nothing takes must be turned down first.
        services().addressOpener = [](const std::string& address) {
            return desktopCanOpen(address) && SDL_OpenURL(address.c_str()) == 0;
        };
    }
}

Screen::~Screen() = default;

void Screen::draw() {
    const Viewport& viewport = _parts->measure();
    const Transform toPixels = viewport.toWindow();
    const SDL_Rect clip = toPixelRect(toPixels(viewport.visible.topLeft), toPixels(viewport.visible.bottomRight()));
    _parts->paint(toPixels, viewport.window, &clip);
    _parts->renderer.endFrame();
}

void Screen::present() {
    [[maybe_unused]] const DriverCall driver;
    SDL_RenderPresent(_parts->sdl.get());
    // Off screen there is no display to hand the frame to, so nothing would make the drawing happen: left queued,
    // frame after frame, it holds on to its memory and to every picture it uses.
    if (_parts->finish != nullptr) {
        _parts->finish();
    }
}

bool Screen::pollEvents() {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        int width = 0;
        int height = 0;
        // Asked anew for each event, since a resize may be among them. This is the size in window
        // units, in which SDL gives mouse positions, and not in pixels as in measure().
        SDL_GetWindowSize(_parts->window.get(), &width, &height);
        _parts->pointers.handle(event, Viewport({width, height}));
        // A quit does not end the loop: the events behind it are still handled.
        open = open && event.type != SDL_QUIT;
    }
    return open;
}

// With a null pointer the event stays in the queue for pollEvents(). The wait ends after half a
// second even if nothing comes.
void Screen::waitForEvent() { SDL_WaitEventTimeout(nullptr, 500); }

bool Screen::isMinimised() const {
    return (SDL_GetWindowFlags(_parts->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Screen::setIcon(const std::string& picture) {
    if (const Surface icon{IMG_Load(assets().path(picture).c_str())}) {
        SDL_SetWindowIcon(_parts->window.get(), icon.get());
    } else {
        assets().reportFault(picture, IMG_GetError());
    }
}

std::shared_ptr<const Capture::Pixels> Screen::capture() {
    const Viewport& viewport = _parts->measure();
    const SDL_Rect area = toPixelRect({}, viewport.visible.size * viewport.scale);
    SDL_Renderer* sdl = _parts->sdl.get();
    Texture texture(SDL_CreateTexture(sdl, kPixelFormat, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
    if (!texture || SDL_SetRenderTarget(sdl, texture.get()) != 0) {
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const Vec2 scale{viewport.scale, viewport.scale};
    // Shifts the visible part's top left corner to the texture's origin: at scale 2, a corner at
    // (-100, -50) is moved by (200, 100).
    _parts->paint(Transform::placing(-viewport.visible.topLeft * scale, 0, scale), {area.w, area.h}, nullptr);
    // Without this, the next frame would be drawn into the texture instead of the window.
    SDL_SetRenderTarget(sdl, nullptr);
    return std::make_shared<const Capture::Pixels>(Capture::Pixels{std::move(texture)});
}

Screenshot Screen::screenshot() {
    // Draws afresh and reads before any present(), after which the back buffer's contents can't be
    // relied on. It also refreshes the viewport used below.
    draw();
    [[maybe_unused]] const DriverCall driver;
    const SDL_Rect all = toPixelRect({}, display().viewport.window);
    Screenshot shot{all.w, all.h};
    shot.rgba.resize(4 * static_cast<std::size_t>(all.w) * static_cast<std::size_t>(all.h));
    SDL_RenderReadPixels(_parts->sdl.get(), &all, kPixelFormat, shot.rgba.data(), 4 * all.w);
    return shot;
}

bool Screen::savePng(const std::string& path) {
    Screenshot shot = screenshot();
    std::error_code ignored;
    // A failure here is passed over, because saving into a missing folder then fails and is
    // logged.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // The surface borrows the pixels without copying them, so `shot` must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(shot.rgba.data(), shot.width, shot.height, 32,
                                                             4 * shot.width, kPixelFormat));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        logError("cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    return true;
}

Color Screenshot::at(int x, int y) const {
    // Rows follow each other without padding, four bytes to a pixel. In a picture 100 wide, x 3
    // and y 2 give 4 * 203 = 812, so bytes 812 to 814 are read and the fourth is left out. An
    // index past the end throws std::out_of_range.
    const std::size_t index = 4 * static_cast<std::size_t>(y * width + x);
    return {rgba.at(index), rgba.at(index + 1), rgba.at(index + 2)};
}

} // namespace platform
