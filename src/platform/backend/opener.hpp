#pragma once

#include <string>

namespace platform {

/// Whether the desktop has a program for the address: a web address always has the browser, and
/// another, such as a social network's app address, only if a program has claimed its scheme.
/// Asks xdg-mime, with no shell in between.
bool desktopCanOpen(const std::string& address);

} // namespace platform
