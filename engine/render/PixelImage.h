#pragma once
#include <cstdint>

namespace engine {

// A read-only view of 32-bit ARGB pixels, top row first, rows packed. The
// generation names these pixels: a new upload gets a new one (0: unnamed), so
// what was computed from a picture can be kept while the generation stays.
struct PixelImage {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    uint64_t generation = 0;
};

}  // namespace engine
