#include "platform/log.hpp"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

bool consoleOn = false;

/// A closed or full stream must not stop the game, so a failed write is let go.
void writeLine(std::FILE* stream, std::string_view prefix, std::string_view line) {
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stream);
    std::fflush(stream);
}

} // namespace

void setConsoleLog(bool on) { consoleOn = on; }

void writeConsoleLine(std::string_view line) {
    if (consoleOn) {
        writeLine(stdout, "", line);
    }
}

void writeErrorLine(std::string_view line) { writeLine(stderr, "error: ", line); }

void fatal(std::string_view mistake) {
    writeLine(stderr, "fatal: ", mistake);
    std::abort();
}

} // namespace platform

#if defined(__SANITIZE_ADDRESS__)
/// Read by the address sanitizer as the program starts. Its leak check would otherwise follow the thread-local
/// blocks of the graphics driver's libraries, which it misreads on this system and dies in the attempt at exit.
/// Leaving them out can only add leak reports, never hide one. An ASAN_OPTIONS setting still comes after these.
extern "C" const char* __asan_default_options() { // NOLINT: the sanitizer looks for this name.
    return "intercept_tls_get_addr=0";
}
#endif
