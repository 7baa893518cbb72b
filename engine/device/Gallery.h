#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Saves pictures where the player keeps photos: <pictures folder>/<album>/<file>.
// Album and file names must be plain names (no separators, no "..").
class Gallery {
public:
    using Callback = std::function<void(bool success, const std::string& path)>;

    // False (and the call-back told so) when a name is refused or the file cannot
    // be written. An existing picture of that name is kept: the new one gets " (n)".
    static bool SaveImageToGallery(const std::vector<uint8_t>& png, const std::string& album,
                                   const std::string& fileName, const Callback& callback = {});

    static bool IsPlainName(const std::string& name);
    // The XDG pictures folder (XDG_PICTURES_DIR, user-dirs.dirs), else ~/Pictures.
    static std::filesystem::path UserPicturesFolder();
};

}  // namespace engine
