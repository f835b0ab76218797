#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace platform {

/// The folder of baked pictures, sounds and the font.
class Assets {
public:
    /// Throws std::runtime_error when the folder holds no baked assets.
    explicit Assets(std::string folder);

    /// Where the file with this name, such as "sounds/click.mp3", is on disk.
    std::string path(std::string_view name) const;

    /// A picture's size in design units, known without loading it. An unknown picture is a fault.
    Vec2 pictureSize(std::string_view name);
    bool hasPicture(std::string_view name) const { return _pictureSizes.contains(name); }

    /// Names a missing or broken asset on stderr, once. The game goes on without it.
    void reportFault(std::string_view name, std::string_view why);
    const std::set<std::string>& faults() const { return _faults; }

private:
    std::string _folder;
    std::map<std::string, Vec2, std::less<>> _pictureSizes;
    std::set<std::string> _faults;
};

Assets& assets();

} // namespace platform
