/*
 * Gives a test an engine that works in a folder of its own, filled with just the assets the test
 * adds. Files and pictures go in first; restart() then writes the picture list and builds the
 * engine, which step() moves on by whole steps.
 */
#include "platform/platform_test.hpp"

#include <filesystem>
#include <fstream>

#include <SDL_image.h>

#include "platform/backend/sdl.hpp"

namespace platform {

PlatformTest::PlatformTest() {
    std::filesystem::copy_file(ronkoland::bakedAssets() + "/font.otf", pathOf("font.otf"));
    restart();
}

void PlatformTest::restart(AudioOutput audio) {
    addFile("pictures.txt", _pictureList);
    // The old engine is destroyed here, and nodes or bodies made on it go with it.
    engine.emplace(EngineOptions{.assetFolder = _folder.path(), .dataFolder = pathOf("data"), .audio = audio});
}

void PlatformTest::step(int count) {
    for (; count > 0; --count) {
        engine->step();
    }
}

void PlatformTest::addPicture(const std::string& name, int width, int height,
                              const std::function<Color(int, int)>& paint) {
    std::vector<std::uint8_t> bytes;
    for (int index = 0; index < width * height; ++index) {
        const Color color = paint(index % width, index / width);
        for (const double channel : {color.r, color.g, color.b, color.a}) {
            bytes.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    // The surface borrows the pixels without copying them, so `bytes` has to outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 32, 4 * width, kPixelFormat));
    ASSERT_EQ(IMG_SavePNG(surface.get(), pathOf(name).c_str()), 0);
    // Remembered across restarts, since the whole list is written anew each time.
    _pictureList += fmt::format("{} {} {}\n", width, height, name);
}

void PlatformTest::addFile(const std::string& name, std::string_view content) {
    std::ofstream(pathOf(name), std::ios::binary) << content;
}

} // namespace platform
