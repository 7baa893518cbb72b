#pragma once
#include <cstdint>

namespace engine {

// An RGBA colour with 8-bit channels, the layout of pixel buffers.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color32&) const = default;
};

}  // namespace engine
