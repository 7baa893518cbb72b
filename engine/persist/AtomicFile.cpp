/*
 * Reads files whole, and writes them by filling a sibling ".tmp" file that is then renamed over
 * the target.
 */
#include "engine/persist/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {

namespace {
std::atomic<bool> g_failBeforeRename{false};
}

// An empty file gives an empty string; nullopt means that the file could not be opened.
std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool AtomicFile::Write(const std::filesystem::path& path, const std::string& content) {
    std::error_code ec;
    // An error here needs no check of its own, because the open below then fails and is logged.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    // Staying in the target's folder keeps the rename within one file system, where it is atomic.
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError("Could not write " + tmp.string());
        return false;
    }
    const char* p = content.data();
    size_t left = content.size();
    // write may accept only part of the data, so the loop continues from where it stopped.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ::close(fd);
            Debug::LogError("Could not write " + tmp.string());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::fdatasync(fd);
    ::close(fd);
    // Up to here the target still has its old content. The flush has to precede the rename, or a
    // crash could leave the final name on incomplete data.
    if (g_failBeforeRename) return false;
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Debug::LogError("Could not replace " + path.string());
        return false;
    }
    return true;
}

void AtomicFile::SetFailBeforeRename(bool fail) { g_failBeforeRename = fail; }

std::filesystem::path AtomicFile::MoveAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    return aside;
}

}  // namespace engine
