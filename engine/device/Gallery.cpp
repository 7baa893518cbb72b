/*
 * Finds the player's pictures folder and writes PNG bytes into an album folder. The folder search
 * tries the environment variable, then the user-dirs.dirs file, then a Pictures folder under home,
 * and last one under the temp directory. Saving checks both names before it touches the disk and
 * takes its base folder from DeviceSystem. Each way out after that goes through one call-back,
 * with an empty path on failure.
 */
#include "engine/device/Gallery.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

namespace {
std::string Home() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs.
std::filesystem::path FromUserDirs() {
    std::filesystem::path file;
    if (const char* c = std::getenv("XDG_CONFIG_HOME"); c && *c) {
        file = std::filesystem::path(c) / "user-dirs.dirs";
    } else if (!Home().empty()) {
        file = std::filesystem::path(Home()) / ".config" / "user-dirs.dirs";
    }
    // Neither variable is set, so there is no place to look for the file.
    if (file.empty()) return {};
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        // The key must open the line, so a line commented out with # is passed over.
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // Only a leading $HOME is expanded: with HOME=/home/u, "$HOME/Pictures" becomes
        // "/home/u/Pictures".
        if (v.rfind("$HOME", 0) == 0) v = Home() + v.substr(5);
        // A relative value is skipped and the search goes on with the next line.
        if (!v.empty() && v.front() == '/') return v;
    }
    return {};
}
}  // namespace

bool Gallery::IsPlainName(const std::string& name) {
    // The limit counts bytes, not characters, and ".." is refused anywhere, so "a..b.png" fails
    // too.
    if (name.empty() || name.size() > 255 || name.find("..") != std::string::npos) return false;
    if (name == ".") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

std::filesystem::path Gallery::UserPicturesFolder() {
    if (const char* x = std::getenv("XDG_PICTURES_DIR"); x && *x == '/') return x;
    if (auto p = FromUserDirs(); !p.empty()) return p;
    if (!Home().empty()) return std::filesystem::path(Home()) / "Pictures";
    return std::filesystem::temp_directory_path() / "Pictures";
}

bool Gallery::SaveImageToGallery(const std::vector<uint8_t>& png, const std::string& album,
                                 const std::string& fileName, const Callback& callback) {
    auto fail = [&](const std::string& why) {
        Debug::LogWarning("Gallery: " + why);
        if (callback) callback(false, "");
        return false;
    };
    if (!IsPlainName(album)) return fail("refused the album name");
    if (!IsPlainName(fileName)) return fail("refused the file name");
    std::filesystem::path folder = Engine::Current().GetSystem<DeviceSystem>().picturesFolder() / album;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return fail("cannot make " + folder.string());

    std::filesystem::path target = folder / fileName;
    const std::filesystem::path stem = target.stem(), ext = target.extension();
    // Each try builds on the original stem, so suffixes don't pile up: cat.png, cat (1).png, cat
    // (2).png.
    for (int n = 1; std::filesystem::exists(target) && n < 1000; ++n)
        target = folder / (stem.string() + " (" + std::to_string(n) + ")" + ext.string());

    // Written aside and renamed, so a picture is never seen half-written.
    std::filesystem::path temp = folder / ("." + target.filename().string() + ".part");
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.flush();
        // Checked after the flush, so an error that shows up only when buffered bytes go out still
        // counts.
        if (!out) {
            std::filesystem::remove(temp, ec);
            return fail("cannot write " + target.string());
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail("cannot write " + target.string());
    }
    if (callback) callback(true, target.string());
    return true;
}

}  // namespace engine
