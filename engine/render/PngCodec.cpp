/*
 * Converts between pixels packed in memory and PNG bytes through stb, and writes finished bytes to
 * disk. PNG stores the top row first while the callers' pictures start at the bottom, so Encode
 * and Decode both flip the rows.
 */
#include "engine/render/PngCodec.h"

#include <filesystem>
#include <fstream>

// Static so other users of stb in the program cannot clash with these copies.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace engine {

namespace {
// Encode passes its output vector as ctx; appending keeps the bytes in order however many pieces
// stb delivers.
void Append(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx);
    auto* p = static_cast<uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> PngCodec::Encode(const std::vector<uint32_t>& pixels, int width, int height) {
    std::vector<uint8_t> out;
    // An empty result means failure. The size check also keeps the row pointers below inside the
    // vector.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return out;
    std::vector<uint8_t> rgba(pixels.size() * 4);
    for (int y = 0; y < height; ++y) {
        // With height 3, output row 0 is read from row 2.
        const uint32_t* src = &pixels[static_cast<size_t>(height - 1 - y) * width];
        uint8_t* dst = &rgba[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            uint32_t p = src[x];
            // Shifts give the byte order R, G, B, A on any machine: 0x11223344 becomes 11, 22, 33,
            // 44.
            dst[x * 4 + 0] = static_cast<uint8_t>(p >> 24);
            dst[x * 4 + 1] = static_cast<uint8_t>(p >> 16);
            dst[x * 4 + 2] = static_cast<uint8_t>(p >> 8);
            dst[x * 4 + 3] = static_cast<uint8_t>(p);
        }
    }
    if (!stbi_write_png_to_func(&Append, &out, width, height, 4, rgba.data(), width * 4)) out.clear();
    return out;
}

bool PngCodec::Decode(const std::vector<uint8_t>& png, std::vector<uint32_t>& pixels, int& width, int& height) {
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand every picture to RGBA, with opaque alpha where the file has
    // none; n receives the file's own channel count.
    unsigned char* data = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 4);
    if (!data) return false;
    pixels.assign(static_cast<size_t>(w) * h, 0u);
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = data + static_cast<size_t>(h - 1 - y) * w * 4;
        uint32_t* dst = &pixels[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x)
            dst[x] = (uint32_t(src[x * 4]) << 24) | (uint32_t(src[x * 4 + 1]) << 16) | (uint32_t(src[x * 4 + 2]) << 8) |
                     uint32_t(src[x * 4 + 3]);
    }
    // The buffer belongs to stb and must go back to it once the pixels are copied.
    stbi_image_free(data);
    width = w;
    height = h;
    return true;
}

bool PngCodec::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Encode returns no bytes on failure, so this check keeps a failed encoding from truncating an
    // existing file.
    if (bytes.empty()) return false;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // The error code only keeps this call from throwing; a folder that could not be made shows up
    // as the open failing.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace engine
