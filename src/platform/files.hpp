#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace platform {

std::error_code readFile(const std::string& path, std::string& content);

/// Writes a file, and the folders above it, so that whatever happens meanwhile, even a power cut,
/// the path holds either its old content or the new, whole.
std::error_code replaceFile(const std::string& path, std::string_view content);

/// The folder for an application's saved data, by the XDG rules.
std::string userDataFolder(std::string_view application);

/// The folder that the running program is in.
std::string programFolder();

} // namespace platform
