#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace platform {

/// Turns the console log on or off. It starts off.
void setConsoleLog(bool on);

void writeConsoleLine(std::string_view line);
void writeErrorLine(std::string_view line);

/// A line for developers, on stdout while the console log is on.
template <class... Args>
void logLine(fmt::format_string<Args...> pattern, Args&&... args) {
    writeConsoleLine(fmt::format(pattern, std::forward<Args>(args)...));
}

/// A fault that the player should be able to find out about, always on stderr.
template <class... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    writeErrorLine(fmt::format(pattern, std::forward<Args>(args)...));
}

/// Ends the program for a mistake in the code itself.
[[noreturn]] void fatal(std::string_view mistake);

} // namespace platform
