#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// PNG encoding and decoding for pictures packed 0xRRGGBBAA with row 0 at the bottom.
class PngCodec {
public:
    static std::vector<uint8_t> Encode(const std::vector<uint32_t>& pixels, int width, int height);
    // False (and nothing changed) when the bytes are no readable picture.
    static bool Decode(const std::vector<uint8_t>& png, std::vector<uint32_t>& pixels, int& width, int& height);
    // Writes bytes to a file (parent folders created); false on failure.
    static bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
};

}  // namespace engine
