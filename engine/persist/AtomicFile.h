#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole-file reads and atomic replacement (temporary file, flush, rename), so a
// crash mid-write leaves either the old or the new content, never a mix.
class AtomicFile {
public:
    static std::optional<std::string> Read(const std::filesystem::path& path);
    static bool Write(const std::filesystem::path& path, const std::string& content);
    // Testing: stop every write after the temporary file, before the rename.
    static void SetFailBeforeRename(bool fail);
    // Moves a damaged file aside as "<name>.corrupt"; returns the new path.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);
};

}  // namespace engine
