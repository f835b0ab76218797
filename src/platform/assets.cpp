#include "platform/assets.hpp"

#include <fstream>
#include <stdexcept>

#include "platform/log.hpp"

namespace platform {
namespace {

/// A missing picture keeps some extent, so that a button can still be pressed and a body built.
constexpr Vec2 kMissingPictureSize{100, 100};

} // namespace

Assets::Assets(std::string folder) : _folder(std::move(folder)) {
    std::ifstream list(path("pictures.txt"));
    if (!list) {
        throw std::runtime_error(fmt::format("the game's assets are not in {}", _folder));
    }
    Vec2 size;
    std::string name;
    // A line holds width, height and name. The name runs to the end of the line and may contain
    // spaces. Reading ends at the first line that doesn't fit this pattern.
    while (list >> size.x >> size.y >> std::ws && std::getline(list, name)) {
        _pictureSizes[name] = size;
    }
}

std::string Assets::path(std::string_view name) const { return fmt::format("{}/{}", _folder, name); }

Vec2 Assets::pictureSize(std::string_view name) {
    const auto found = _pictureSizes.find(name);
    if (found == _pictureSizes.end()) {
        reportFault(name, "there is no such picture");
        return kMissingPictureSize;
    }
    return found->second;
}

void Assets::reportFault(std::string_view name, std::string_view why) {
    // A name already in the set is not logged again, even for another reason.
    if (_faults.emplace(name).second) {
        logError("{}: {}", name, why);
    }
}

} // namespace platform
