/*
 * Reads whole files, replaces files in one move, and finds the folders of the user's data and of
 * the program. File errors are returned as codes, not thrown by hand. replaceFile writes a
 * temporary file first and renames it over the target only once its content is on the disk.
 */
#include "platform/files.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Call this straight after the failure, before another call can overwrite errno.
std::error_code lastError() { return {errno, std::generic_category()}; }

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    bool isOpen() const { return _number >= 0; }
    int number() const { return _number; }
    bool close() {
        const bool closed = isOpen() && ::close(_number) == 0;
        // Forgotten even when closing fails, so the destructor cannot close a number that has
        // since been given to another file.
        _number = -1;
        return closed;
    }

private:
    int _number;
};

std::error_code writeToDisk(const fs::path& path, std::string_view content) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) {
        return lastError();
    }
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written >= 0) {
            // A write may take only part: if 60 of 100 bytes went out, the next round sends the
            // other 40.
            content.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    // Closing is checked too, as some file systems report a failed write only then.
    return ::fsync(file.number()) == 0 && file.close() ? std::error_code() : lastError();
}

} // namespace

std::error_code readFile(const std::string& path, std::string& content) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen()) {
        return lastError();
    }
    // Cleared only after opening succeeds, so a file that cannot be opened leaves the caller's
    // content as it was. A later read error leaves what was read so far.
    content.clear();
    std::array<char, 65536> block{};
    for (ssize_t count = 0; (count = ::read(file.number(), block.data(), block.size())) != 0;) {
        if (count > 0) {
            content.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return {};
}

std::error_code replaceFile(const std::string& path, std::string_view content) {
    std::error_code error;
    // Made absolute first, because a bare file name has no parent folder.
    const fs::path folderPath = fs::absolute(path, error).parent_path();
    fs::create_directories(folderPath, error);
    if (error) {
        return error;
    }
    // Stays open to the end: it holds the lock, which closing releases, and is synced last.
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (!folder.isOpen()) {
        return lastError();
    }
    // Two copies of the program take turns with the temporary file. Not every file system has locks.
    ::flock(folder.number(), LOCK_EX);

    // In the same folder as the target, since a rename cannot cross file systems.
    const std::string temporary = path + ".new";
    error = writeToDisk(temporary, content);
    if (!error) {
        fs::rename(temporary, path, error);
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // Syncing the folder makes the rename itself last through a power cut. EINVAL means the file
    // system cannot sync folders, which counts as success.
    return ::fsync(folder.number()) == 0 || errno == EINVAL ? std::error_code() : lastError();
}

std::string userDataFolder(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path here is ignored, and the home folder is used instead.
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / application;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local/share" / application;
}

std::string programFolder() {
    std::error_code ignored;
    // Gives an empty string if the link cannot be read.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

} // namespace platform
