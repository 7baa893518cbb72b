/*
 * Converts colours to and from 8-bit channels and blends them. Malformed hex text yields opaque
 * magenta instead of an error. Lerp and ToRGBA32 clamp to 0..1, while LerpUnclamped extrapolates.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return Color(1, 0, 1, 1);
    // Alpha starts at 255 so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255.
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
        if (hi < 0 || lo < 0) return Color(1, 0, 1, 1);
        v[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return RGBA8(v[0], v[1], v[2], v[3]);
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

uint32_t Color::ToRGBA32() const {
    auto c = [](float f) { return static_cast<uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    // Red lands in the top byte: (1, 0.5, 0, 1) packs to 0xFF8000FF, as 127.5 rounds to 128.
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

}  // namespace engine
