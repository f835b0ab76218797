/*
 * Takes the scheme off an address and settles the question in one of three ways: web schemes count
 * as openable at once, an address with no scheme is refused, and for the rest a child process is
 * asked. The child's output comes back through a pipe, read to its end before the child is waited
 * for. Nothing is cached, so each such call runs the command again and blocks until it is done.
 */
#include "platform/backend/opener.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ; // NOLINT: POSIX gives it no header.

namespace platform {
namespace {

/// The part before the first ':', in small letters, or nothing if that is not a scheme.
std::string schemeOf(const std::string& address) {
    const std::size_t colon = address.find(':');
    // An empty part before the colon is ruled out first, so "3d:x" fails on its digit and ":x" on
    // its position.
    if (colon == 0 || colon == std::string::npos || std::isalpha(static_cast<unsigned char>(address[0])) == 0) {
        return {};
    }
    std::string scheme = address.substr(0, colon);
    const auto allowed = [](unsigned char letter) {
        return std::isalnum(letter) != 0 || letter == '+' || letter == '-' || letter == '.';
    };
    if (!std::all_of(scheme.begin(), scheme.end(), allowed)) {
        return {};
    }
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return scheme;
}

/// What the command prints, or nothing when it cannot run or fails.
std::string outputOf(std::array<const char*, 5> command) {
    std::array<int, 2> pipeEnds{};
    // Both ends close by themselves in the child when it starts the command; only the copy made on
    // its standard output stays open.
    if (::pipe2(pipeEnds.data(), O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the arguments are not changed.
    const int refused =
        ::posix_spawnp(&child, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
    // Our own writing end has to be closed before the reading starts. While it stayed open, the
    // read would never see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);

    std::string output;
    std::array<char, 256> block{};
    for (ssize_t count = 0; refused == 0 && (count = ::read(pipeEnds[0], block.data(), block.size())) != 0;) {
        if (count > 0) {
            output.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // Collects the child even after a failed read, so that no zombie is left, and starts again
    // when a signal interrupts it.
    while (refused == 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool succeeded = refused == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return succeeded ? output : std::string();
}

} // namespace

bool desktopCanOpen(const std::string& address) {
    const std::string scheme = schemeOf(address);
    if (scheme == "http" || scheme == "https") {
        return true;
    }
    if (scheme.empty()) {
        return false;
    }
    const std::string kind = "x-scheme-handler/" + scheme;
    const std::string handler = outputOf({"xdg-mime", "query", "default", kind.c_str(), nullptr});
    // The command can succeed and still name no program, so blank output counts as none.
    return handler.find_first_not_of(" \t\r\n") != std::string::npos;
}

} // namespace platform
