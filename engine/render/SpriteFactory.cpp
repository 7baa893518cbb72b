/*
 * Draws shapes, gradients, text and emoji into textures on the CPU and wraps them as sprites held
 * in one shared cache. A typical sprite method clamps its size, builds a text key from its
 * parameters and returns what Find() has under it; otherwise it fills a texture, calls Apply() and
 * hands it to Remember(). Smooth shapes go through Raster(), which asks a signed distance function
 * about each pixel centre, while gradients and text write their pixels directly. Emoji come from a
 * colour font opened at one fixed size and are brought to the wanted height by Resample().
 */
#include "engine/render/SpriteFactory.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/render/Font.h"

namespace engine {

namespace {
constexpr int kEmojiNativeSize = 109;  // the bitmap strike of the colour emoji font
constexpr int kMaxSide = 4096;

// The cache co-owns its sprites, so they stay alive until ClearCache() even when nobody else holds
// them. Callers with the same key get the same object, so changing a returned sprite changes it
// for all of them.
std::unordered_map<std::string, std::shared_ptr<Sprite>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

// Numbers are written with three decimals, so sizes 8 and 4 of kind "rect" give
// "rect:8.000:4.000:" and then the colour in hex. The kind comes first to keep shapes with equal
// numbers apart.
std::string Key(const char* kind, std::initializer_list<float> numbers, const Color& c) {
    std::string k = kind;
    for (float n : numbers) k += fmt::format(":{:.3f}", n);
    k += fmt::format(":{:08x}", c.ToRGBA32());
    return k;
}

// Limits a texture side to 1..4096: 0 becomes 1 and 5000 becomes 4096. Methods such as Rectangle()
// clamp before building the key, so requests that end up equal share a sprite.
int Side(int v) { return std::clamp(v, 1, kMaxSide); }

// Red lands in the top byte and alpha in the lowest, the layout Resample() and Text() unpack.
// Adding 0.5 rounds to nearest: 0.5 becomes 128.
uint32_t PackRgba(float r, float g, float b, float a) {
    auto c = [](float f) { return static_cast<uint32_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

// Fills a texture from a signed distance (pixels, negative inside) at each pixel centre.
std::shared_ptr<Texture2D> Raster(int w, int h, Color color, const std::function<float(Vector2)>& sdf) {
    auto tex = Texture2D::Create(w, h);
    uint32_t* px = tex->data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = sdf(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // Turns distance into coverage over a ramp one pixel wide: -0.5 or less is full, 0
            // (the edge runs through the centre) is half, 0.5 or more is empty.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            // Coverage scales only alpha; the colour keeps its full strength, so soft edges do not
            // darken when blended.
            px[static_cast<size_t>(y) * w + x] = cover <= 0.0f ? 0u : PackRgba(color.r, color.g, color.b, color.a * cover);
        }
    tex->Apply();
    return tex;
}

// Signed distance to a box with round corners: the box is shrunk by the radius, measured, and
// grown back by subtracting the radius. The length term counts outside the shrunken box, the min
// term inside it. For half size (10, 5), radius 3 and a point at the centre, q is (-7, -2) and the
// result is -2 - 3 = -5, the distance to the nearer side.
float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    Vector2 q = glm::abs(p - centre) - (half - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float l2 = glm::dot(ab, ab);
    // The projection is clamped so that points past an end measure to that end; a segment of zero
    // length uses t = 0, which avoids dividing by zero and measures to a.
    float t = l2 > 0 ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Signed distance to a closed polygon: negative inside (even-odd rule).
float PolygonDistance(const std::vector<Vector2>& pts, Vector2 p) {
    float d = 1e30f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vector2 &a = pts[i], &b = pts[j];
        d = std::min(d, SegmentDistance(p, a, b));
        // The two height tests differ only when the edge spans p's height, which rules out
        // horizontal edges and with them a division by zero. Crossings to the right of p flip the
        // flag, so an area enclosed twice counts as outside.
        if (((a.y > p.y) != (b.y > p.y)) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
}

// Stores a finished texture as a sprite with a centred pivot and 100 pixels per unit, and names
// the texture after its key. An entry already under the key would be replaced, so callers try
// Find() first.
std::shared_ptr<Sprite> Remember(const std::string& key, std::shared_ptr<Texture2D> tex, Vector4 border = Vector4(0)) {
    tex->set_name(key);
    auto s = Sprite::Create(std::move(tex), {0.5f, 0.5f}, 100.0f, border);
    Cache()[key] = s;
    return s;
}

std::shared_ptr<Sprite> Find(const std::string& key) {
    auto it = Cache().find(key);
    return it == Cache().end() ? nullptr : it->second;
}

// Scales a picture with premultiplied alpha: box-filtered down, bilinear up.
std::shared_ptr<Texture2D> Resample(const Texture2D& src, int w, int h) {
    int sw = src.width(), sh = src.height();
    auto out = Texture2D::Create(w, h);
    const auto& sp = src.GetPixels32();
    // Adds one source pixel, multiplied by its alpha and the weight, to the running sums.
    // Weighting by alpha keeps the hidden colour of transparent pixels out of the edges.
    // Coordinates beyond the picture repeat its border pixel.
    auto fetch = [&](int x, int y, float* acc, float weight) {
        x = std::clamp(x, 0, sw - 1);
        y = std::clamp(y, 0, sh - 1);
        uint32_t p = sp[static_cast<size_t>(y) * sw + x];
        float a = static_cast<float>(p & 0xFF) / 255.0f;
        acc[0] += static_cast<float>((p >> 24) & 0xFF) / 255.0f * a * weight;
        acc[1] += static_cast<float>((p >> 16) & 0xFF) / 255.0f * a * weight;
        acc[2] += static_cast<float>((p >> 8) & 0xFF) / 255.0f * a * weight;
        acc[3] += a * weight;
    };
    float sx = static_cast<float>(sw) / static_cast<float>(w), sy = static_cast<float>(sh) / static_cast<float>(h);
    uint32_t* dst = out->data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            // One shrinking axis is enough to choose the box filter for both.
            if (sx > 1.0f || sy > 1.0f) {
                // Average every source pixel under this one (with partial edges).
                float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
                float total = 0;
                // With sx = 1.5, output pixel 1 covers source 1.5 to 3.0: source pixel 1 weighs
                // 0.5 and pixel 2 weighs 1.
                for (int yy = static_cast<int>(std::floor(y0)); yy < static_cast<int>(std::ceil(y1)); ++yy) {
                    float wy = std::min(y1, yy + 1.0f) - std::max(y0, static_cast<float>(yy));
                    for (int xx = static_cast<int>(std::floor(x0)); xx < static_cast<int>(std::ceil(x1)); ++xx) {
                        float wx = std::min(x1, xx + 1.0f) - std::max(x0, static_cast<float>(xx));
                        fetch(xx, yy, acc, wx * wy);
                        total += wx * wy;
                    }
                }
                for (float& v : acc) v /= std::max(total, 1e-6f);
            } else {
                // The half-pixel shifts line up pixel centres. With sx = 0.5, output 0 falls at
                // -0.25, so ix = -1 and tx = 0.75; fetch() clamps pixel -1 to 0 and the border
                // colour carries on to the edge.
                float fx = (x + 0.5f) * sx - 0.5f, fy = (y + 0.5f) * sy - 0.5f;
                int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
                float tx = fx - ix, ty = fy - iy;
                fetch(ix, iy, acc, (1 - tx) * (1 - ty));
                fetch(ix + 1, iy, acc, tx * (1 - ty));
                fetch(ix, iy + 1, acc, (1 - tx) * ty);
                fetch(ix + 1, iy + 1, acc, tx * ty);
            }
            float a = acc[3];
            // Divides the alpha back out, because the textures store plain colour; nearly
            // transparent pixels become 0 instead of being divided by almost nothing.
            dst[static_cast<size_t>(y) * w + x] = a > 1e-6f ? PackRgba(acc[0] / a, acc[1] / a, acc[2] / a, a) : 0u;
        }
    out->Apply();
    return out;
}

// Decodes the first UTF-8 character; the lead byte tells its length. Bytes F0 9F 98 80 give
// 0x1F000 + 0x600 + 0 = 0x1F600. Returns 0 for an empty string, a sequence cut short or a byte
// that cannot lead, and EmojiTexture() takes 0 as "no glyph".
uint32_t FirstCodepoint(const std::string& s) {
    if (s.empty()) return 0;
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i])); };
    uint32_t c = u(0);
    if (c < 0x80) return c;
    if ((c >> 5) == 0x6 && s.size() >= 2) return ((c & 0x1F) << 6) | (u(1) & 0x3F);
    if ((c >> 4) == 0xE && s.size() >= 3) return ((c & 0x0F) << 12) | ((u(1) & 0x3F) << 6) | (u(2) & 0x3F);
    if ((c >> 3) == 0x1E && s.size() >= 4)
        return ((c & 0x07) << 18) | ((u(1) & 0x3F) << 12) | ((u(2) & 0x3F) << 6) | (u(3) & 0x3F);
    return 0;
}
}  // namespace

std::shared_ptr<Sprite> SpriteFactory::Rectangle(int width, int height, Color color) {
    int w = Side(width), h = Side(height);
    std::string key = Key("rect", {float(w), float(h)}, color);
    if (auto s = Find(key)) return s;
    auto tex = Texture2D::Create(w, h);
    tex->Fill(color);
    tex->Apply();
    return Remember(key, tex);
}

std::shared_ptr<Sprite> SpriteFactory::RectangleOutline(int width, int height, float thickness, Color color) {
    int w = Side(width), h = Side(height);
    std::string key = Key("rectline", {float(w), float(h), thickness}, color);
    if (auto s = Find(key)) return s;
    Vector2 c(w * 0.5f, h * 0.5f), half(w * 0.5f, h * 0.5f);
    auto tex = Raster(w, h, color, [&](Vector2 p) {
        float outer = RoundedBox(p, c, half, 0);
        float inner = RoundedBox(p, c, glm::max(half - Vector2(thickness), Vector2(0)), 0);
        // The larger of the outer distance and the negated inner one cuts the inner box out of the
        // outer. At width 20 and thickness 2, away from the other edges, the pixel at 1.5 is
        // filled and the one at 2.5 is empty. A thickness of half the size or more shrinks the
        // inner box to nothing and gives a solid shape.
        return std::max(outer, -inner);
    });
    // Rounded up so the whole line lies inside the 9-slice border and keeps its width when
    // stretched: 1.5 gives 2.
    float t = std::ceil(thickness);
    return Remember(key, tex, Vector4(t, t, t, t));
}

std::shared_ptr<Sprite> SpriteFactory::RoundedRectangle(int width, int height, float radius, Color color) {
    int w = Side(width), h = Side(height);
    std::string key = Key("rrect", {float(w), float(h), radius}, color);
    if (auto s = Find(key)) return s;
    Vector2 c(w * 0.5f, h * 0.5f), half(w * 0.5f, h * 0.5f);
    auto tex = Raster(w, h, color, [&](Vector2 p) { return RoundedBox(p, c, half, radius); });
    // Repeats the clamp in RoundedBox() so the border matches the corner really drawn: radius 30
    // on a 40 by 20 picture counts as 10.
    float b = std::ceil(std::clamp(radius, 0.0f, std::min(half.x, half.y)));
    return Remember(key, tex, Vector4(b, b, b, b));
}

std::shared_ptr<Sprite> SpriteFactory::RoundedRectangleOutline(int width, int height, float radius, float thickness,
                                                               Color color) {
    int w = Side(width), h = Side(height);
    std::string key = Key("rrectline", {float(w), float(h), radius, thickness}, color);
    if (auto s = Find(key)) return s;
    Vector2 c(w * 0.5f, h * 0.5f), half(w * 0.5f, h * 0.5f);
    auto tex = Raster(w, h, color, [&](Vector2 p) {
        float outer = RoundedBox(p, c, half, radius);
        // Taking the thickness off the radius keeps the band equally wide around the corner; once
        // it reaches 0 the inner corners are square.
        float inner = RoundedBox(p, c, glm::max(half - Vector2(thickness), Vector2(0)), std::max(0.0f, radius - thickness));
        return std::max(outer, -inner);
    });
    // The border must hold both the corner curve and the straight line, so the larger one decides.
    float b = std::ceil(std::max(std::clamp(radius, 0.0f, std::min(half.x, half.y)), thickness));
    return Remember(key, tex, Vector4(b, b, b, b));
}

std::shared_ptr<Sprite> SpriteFactory::Circle(int diameter, Color color) {
    int d = Side(diameter);
    std::string key = Key("circle", {float(d)}, color);
    if (auto s = Find(key)) return s;
    float r = d * 0.5f;
    auto tex = Raster(d, d, color, [&](Vector2 p) { return glm::length(p - Vector2(r)) - r; });
    return Remember(key, tex);
}

std::shared_ptr<Sprite> SpriteFactory::Ring(int diameter, float thickness, Color color) {
    int d = Side(diameter);
    std::string key = Key("ring", {float(d), thickness}, color);
    if (auto s = Find(key)) return s;
    float r = d * 0.5f, mid = r - thickness * 0.5f;
    // Distance from the middle line of the band, less half its thickness. Diameter 20 and
    // thickness 4 give mid = 8 and a band from radius 6 to 10.
    auto tex = Raster(d, d, color, [&](Vector2 p) { return std::fabs(glm::length(p - Vector2(r)) - mid) - thickness * 0.5f; });
    return Remember(key, tex);
}

std::shared_ptr<Sprite> SpriteFactory::Polygon(const std::vector<Vector2>& points, Color color) {
    // Fewer than three points enclose no area, so the caller gets a clear 1 by 1 sprite, not null.
    if (points.size() < 3) return Rectangle(1, 1, Color::clear());
    Vector2 lo(1e30f), hi(-1e30f);
    for (auto& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    std::string key = "poly";
    for (auto& p : points) key += fmt::format(":{:.2f},{:.2f}", p.x, p.y);
    key += fmt::format(":{:08x}", color.ToRGBA32());
    if (auto s = Find(key)) return s;
    int w = Side(static_cast<int>(std::ceil(hi.x - lo.x))), h = Side(static_cast<int>(std::ceil(hi.y - lo.y)));
    std::vector<Vector2> pts;
    // Moves the lowest corner of the bounding box to (0, 0), where the picture starts. The pivot
    // is therefore the centre of that box, and the position of the given points is lost.
    for (auto& p : points) pts.push_back(p - lo);
    auto tex = Raster(w, h, color, [&](Vector2 p) { return PolygonDistance(pts, p); });
    return Remember(key, tex);
}

std::shared_ptr<Sprite> SpriteFactory::RegularPolygon(int sides, int diameter, Color color, float rotationDegrees) {
    sides = std::max(3, sides);
    float r = Side(diameter) * 0.5f;
    std::vector<Vector2> pts;
    for (int i = 0; i < sides; ++i) {
        // The 90 degrees put corner 0 at the top. Four sides without rotation give corners at 90,
        // 180, 270 and 360 degrees, a diamond.
        float a = (90.0f + rotationDegrees + 360.0f * i / sides) * Mathf::Deg2Rad;
        pts.push_back(Vector2(r + r * std::cos(a), r + r * std::sin(a)));
    }
    auto key = Key("ngon", {float(sides), r * 2, rotationDegrees}, color);
    if (auto s = Find(key)) return s;
    int d = Side(diameter);
    // The picture keeps the full diameter so the shape stays centred on the pivot.
    auto tex = Raster(d, d, color, [&](Vector2 p) { return PolygonDistance(pts, p); });
    return Remember(key, tex);
}

std::shared_ptr<Sprite> SpriteFactory::Arc(int diameter, float thickness, float startDegrees, float sweepDegrees,
                                           Color color) {
    int d = Side(diameter);
    std::string key = Key("arc", {float(d), thickness, startDegrees, sweepDegrees}, color);
    if (auto s = Find(key)) return s;
    float r = d * 0.5f, mid = r - thickness * 0.5f;
    float sweep = std::clamp(std::fabs(sweepDegrees), 0.0f, 360.0f);
    // A negative sweep is turned into a positive one from its other end: start 90 with sweep -30
    // becomes start 60 with sweep 30.
    float start = sweepDegrees < 0 ? startDegrees + sweepDegrees : startDegrees;
    Vector2 c(r);
    Vector2 e0(std::cos(start * Mathf::Deg2Rad), std::sin(start * Mathf::Deg2Rad));
    Vector2 e1(std::cos((start + sweep) * Mathf::Deg2Rad), std::sin((start + sweep) * Mathf::Deg2Rad));
    auto tex = Raster(d, d, color, [&](Vector2 p) {
        Vector2 q = p - c;
        float band = std::fabs(glm::length(q) - mid) - thickness * 0.5f;
        // A full circle has no ends; cutting it would leave a faint seam along the start ray.
        if (sweep >= 360.0f) return band;
        float a = std::atan2(q.y, q.x) * Mathf::Rad2Deg;
        // Angle past the start, counter-clockwise. The 720 keeps fmod's input from going negative
        // for starts up to 540: a = -170 and start = 60 give 490, so 130.
        float rel = std::fmod(a - start + 720.0f, 360.0f);
        // Square ends: distance to the two end rays.
        float d0 = SegmentDistance(q, Vector2(0), e0 * r * 2.0f), d1 = SegmentDistance(q, Vector2(0), e1 * r * 2.0f);
        // Negative within the sweep and positive outside it, so the max below keeps the part of
        // the band between the rays. The rays are two radii long and so reach past the picture's
        // corners.
        float cut = rel <= sweep ? -std::min(d0, d1) : std::min(d0, d1);
        return std::max(band, cut);
    });
    return Remember(key, tex);
}

std::shared_ptr<Sprite> SpriteFactory::VerticalGradient(int width, int height, Color bottom, Color top) {
    int w = Side(width), h = Side(height);
    std::string key = fmt::format("vgrad:{}:{}:{:08x}:{:08x}", w, h, bottom.ToRGBA32(), top.ToRGBA32());
    if (auto s = Find(key)) return s;
    auto tex = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 gives the first and last rows the exact end colours; with h = 5, row 1
        // is a quarter of the way. A single row takes the bottom colour, avoiding 0 / 0.
        Color c = Color::Lerp(bottom, top, h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f);
        uint32_t p = c.ToRGBA32();
        std::fill(tex->data() + static_cast<size_t>(y) * w, tex->data() + static_cast<size_t>(y + 1) * w, p);
    }
    tex->Apply();
    return Remember(key, tex);
}

std::shared_ptr<Sprite> SpriteFactory::HorizontalGradient(int width, int height, Color left, Color right) {
    int w = Side(width), h = Side(height);
    std::string key = fmt::format("hgrad:{}:{}:{:08x}:{:08x}", w, h, left.ToRGBA32(), right.ToRGBA32());
    if (auto s = Find(key)) return s;
    auto tex = Texture2D::Create(w, h);
    for (int x = 0; x < w; ++x) {
        uint32_t p = Color::Lerp(left, right, w > 1 ? static_cast<float>(x) / static_cast<float>(w - 1) : 0.0f).ToRGBA32();
        for (int y = 0; y < h; ++y) tex->data()[static_cast<size_t>(y) * w + x] = p;
    }
    tex->Apply();
    return Remember(key, tex);
}

std::shared_ptr<Sprite> SpriteFactory::Text(const std::string& utf8, int pixelSize, Color color, bool bold) {
    // The text comes last, so colons inside it cannot be mistaken for separators between the other
    // fields.
    std::string key = fmt::format("text:{}:{}:{:08x}:{}", pixelSize, bold ? 1 : 0, color.ToRGBA32(), utf8);
    if (auto s = Find(key)) return s;
    Font* f = Font::Get(bold ? "DejaVuSans-Bold" : "DejaVuSans", pixelSize);
    if (!f) return Rectangle(1, 1, Color::clear());
    auto white = f->RenderText(utf8);
    auto tex = Texture2D::Create(white->width(), white->height());
    const auto& src = white->GetPixels32();
    // Only the alpha of the rendered text is used: it is scaled by the colour's alpha and put
    // under the colour's own RGB bytes. Glyph alpha 128 with colour alpha 0.5 gives 64.
    uint32_t rgb = color.ToRGBA32() & 0xFFFFFF00u;
    for (size_t i = 0; i < src.size(); ++i) {
        float a = static_cast<float>(src[i] & 0xFF) / 255.0f * color.a;
        tex->data()[i] = rgb | static_cast<uint32_t>(a * 255.0f + 0.5f);
    }
    tex->Apply();
    return Remember(key, tex);
}

std::shared_ptr<Texture2D> SpriteFactory::EmojiTexture(const std::string& utf8, int pixelSize) {
    pixelSize = Side(pixelSize);
    Font* f = Font::FindFile("NotoColorEmoji").empty() ? nullptr : Font::Get("NotoColorEmoji", kEmojiNativeSize);
    uint32_t cp = FirstCodepoint(utf8);
    // The order matters: the glyph query needs a font, so the null test comes first. The family
    // test refuses any other font that Get() may hand back.
    if (!f || f->family() != "NotoColorEmoji" || cp == 0 || !TTF_GlyphIsProvided32(f->native(), cp)) {
        Debug::LogWarningF("SpriteFactory: no colour emoji for '{}'; drawing a disc instead", utf8);
        return Circle(pixelSize, Color(0.6f, 0.6f, 0.65f, 1.0f))->texture;
    }
    auto native = f->RenderColor(utf8);
    int h = pixelSize;
    // The width follows the glyph's proportions: a 136 by 128 bitmap at height 64 becomes 68 wide.
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(native->width()) * h / native->height())));
    if (w == native->width() && h == native->height()) return native;
    return Resample(*native, w, h);
}

std::shared_ptr<Sprite> SpriteFactory::Emoji(const std::string& utf8, int pixelSize) {
    std::string key = fmt::format("emoji:{}:{}", Side(pixelSize), utf8);
    if (auto s = Find(key)) return s;
    return Remember(key, EmojiTexture(utf8, pixelSize));
}

size_t SpriteFactory::cacheSize() { return Cache().size(); }
// Sprites still held elsewhere survive; the next request for the same parameters makes a separate
// new object.
void SpriteFactory::ClearCache() { Cache().clear(); }

}  // namespace engine
