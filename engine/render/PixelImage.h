#pragma once
#include <cstdint>

namespace engine {

// A read-only view of 32-bit ARGB pixels, top row first, rows packed.
struct PixelImage {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace engine
