#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
constexpr int kFracBits = 7;  // bilinear weights, as SDL's linear stretch
constexpr int kFracOne = 1 << kFracBits;

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

inline uint32_t Modulate(uint32_t p, SoftwareRasterizer::Rgba t) {
    return Pack(((p >> 24) * t.a) / 255, (((p >> 16) & 0xFF) * t.r) / 255, (((p >> 8) & 0xFF) * t.g) / 255,
                ((p & 0xFF) * t.b) / 255);
}

// Straight-alpha source over the destination, each product truncated (SDL's general blitter).
inline uint32_t BlendOver(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24;
    if (sa == 0xFF) return s;
    if (sa == 0) return d;
    uint32_t sr = (((s >> 16) & 0xFF) * sa) / 255, sg = (((s >> 8) & 0xFF) * sa) / 255, sb = ((s & 0xFF) * sa) / 255;
    uint32_t k = 255 - sa;
    return Pack(sa + (k * (d >> 24)) / 255, sr + (k * ((d >> 16) & 0xFF)) / 255, sg + (k * ((d >> 8) & 0xFF)) / 255,
                sb + (k * (d & 0xFF)) / 255);
}

// SDL's per-pixel-alpha blit (untinted, unscaled): s * a / 256 + d * (255 - a) / 256
// per channel, each truncated, the source's alpha channel counting as full.
// Red with blue and alpha with green go through one multiply each.
inline uint32_t BlendPixelAlpha(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0xFF) return s;
    if (a == 0) return d;
    const uint32_t k = 255 - a;
    const uint32_t rb = (((s & 0xFF00FF) * a) >> 8 & 0xFF00FF) + (((d & 0xFF00FF) * k) >> 8 & 0xFF00FF);
    const uint32_t ag = ((((s >> 8) & 0xFF) | 0xFF0000) * a >> 8 & 0xFF00FF) + ((((d >> 8) & 0xFF00FF) * k) >> 8 & 0xFF00FF);
    return rb | (ag << 8);
}

// Bilinear blend of four texels with 7-bit weights: the two columns' vertical
// blends kept exact, one truncation at the end (SDL's SSE2 linear stretch).
inline uint32_t Bilinear(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, int fx, int fy) {
    const uint32_t gy = static_cast<uint32_t>(kFracOne - fy), hy = static_cast<uint32_t>(fy);
    const uint32_t gx = static_cast<uint32_t>(kFracOne - fx), hx = static_cast<uint32_t>(fx);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t left = ((p00 >> shift) & 0xFF) * gy + ((p10 >> shift) & 0xFF) * hy;
        uint32_t right = ((p01 >> shift) & 0xFF) * gy + ((p11 >> shift) & 0xFF) * hy;
        out |= ((left * gx + right * hx) >> (2 * kFracBits)) << shift;
    }
    return out;
}
#if defined(__SSE2__)
// Exact floor(x / 255) in 16-bit lanes for x up to 255 * 255: (x * 0x8081) >> 23.
inline __m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}
// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i SpreadAlpha(__m128i px16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF); }
#endif

// A row of BlendPixelAlpha, four pixels at a time where it can.
void RowPixelAlpha(const uint32_t* s, uint32_t* d, int n) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(255);
    const __m128i amask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= n; x += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i av = _mm_and_si128(sv, amask);
        const __m128i clear = _mm_cmpeq_epi32(av, zero), opaque = _mm_cmpeq_epi32(av, amask);
        if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
        if (_mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sv);
            continue;
        }
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i sf = _mm_or_si128(sv, amask);
        const __m128i alo = SpreadAlpha(_mm_unpacklo_epi8(sv, zero)), ahi = SpreadAlpha(_mm_unpackhi_epi8(sv, zero));
        const __m128i klo = _mm_sub_epi16(ff, alo), khi = _mm_sub_epi16(ff, ahi);
        const __m128i lo =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sf, zero), alo), 8),
                          _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), klo), 8));
        const __m128i hi =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(sf, zero), ahi), 8),
                          _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), khi), 8));
        __m128i r = _mm_packus_epi16(lo, hi);
        r = _mm_or_si128(_mm_and_si128(opaque, sv), _mm_andnot_si128(opaque, r));
        r = _mm_or_si128(_mm_and_si128(clear, dv), _mm_andnot_si128(clear, r));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), r);
    }
#endif
    for (; x < n; ++x) d[x] = BlendPixelAlpha(s[x], d[x]);
}

// A row of BlendOver(Modulate(s, tint), d), four pixels at a time where it can.
void RowModulateBlend(const uint32_t* s, uint32_t* d, int n, SoftwareRasterizer::Rgba t) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(255);
    const __m128i tint = _mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i m = Div255(_mm_mullo_epi16(s16, tint));
        const __m128i a = SpreadAlpha(m);
        const __m128i premul = Div255(_mm_mullo_epi16(m, _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLanes)));
        return _mm_add_epi16(premul, Div255(_mm_mullo_epi16(d16, _mm_sub_epi16(ff, a))));
    };
    const __m128i amask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const bool opaqueTint = t.a == 0xFF, white = opaqueTint && t.r == 0xFF && t.g == 0xFF && t.b == 0xFF;
    for (; x + 4 <= n; x += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i av = _mm_and_si128(sv, amask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(av, zero)) == 0xFFFF) continue;  // all clear
        if (opaqueTint && _mm_movemask_epi8(_mm_cmpeq_epi32(av, amask)) == 0xFFFF) {
            // Opaque texels under an opaque tint cover the destination.
            if (white) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sv);
            } else {
                const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), tint));
                const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), tint));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
            }
            continue;
        }
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i lo = half(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) d[x] = BlendOver(Modulate(s[x], t), d[x]);
}

// A row of tinted, premultiplied pixels over the destination: each channel is
// the pixel's plus the destination's share (255 - alpha) / 255, truncated, which
// is BlendOver(Modulate(s, tint), d) with the first products done beforehand.
void RowPremulBlend(const uint32_t* s, uint32_t* d, int n) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(255);
    const __m128i amask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; x + 4 <= n; x += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        const __m128i av = _mm_and_si128(sv, amask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(av, zero)) == 0xFFFF) continue;  // all clear
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(av, amask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sv);
            continue;
        }
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i slo = _mm_unpacklo_epi8(sv, zero), shi = _mm_unpackhi_epi8(sv, zero);
        const __m128i klo = _mm_sub_epi16(ff, SpreadAlpha(slo)), khi = _mm_sub_epi16(ff, SpreadAlpha(shi));
        const __m128i lo = _mm_add_epi16(slo, Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), klo)));
        const __m128i hi = _mm_add_epi16(shi, Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), khi)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        const uint32_t p = s[x], a = p >> 24;
        if (a == 0xFF) {
            d[x] = p;
        } else if (a != 0) {
            const uint32_t k = 255 - a, q = d[x];
            d[x] = Pack(a + (k * (q >> 24)) / 255, ((p >> 16) & 0xFF) + (k * ((q >> 16) & 0xFF)) / 255,
                        ((p >> 8) & 0xFF) + (k * ((q >> 8) & 0xFF)) / 255, (p & 0xFF) + (k * (q & 0xFF)) / 255);
        }
    }
}

// Tints a row and premultiplies it by its alpha, for RowPremulBlend.
void PremultiplyTinted(uint32_t* p, int n, SoftwareRasterizer::Rgba t) {
    for (int x = 0; x < n; ++x) {
        const uint32_t m = Modulate(p[x], t), a = m >> 24;
        p[x] = Pack(a, (((m >> 16) & 0xFF) * a) / 255, (((m >> 8) & 0xFF) * a) / 255, ((m & 0xFF) * a) / 255);
    }
}

// A row of bilinear samples between source rows s0 and s1.
void RowBilinear(const uint32_t* s0, const uint32_t* s1, const SoftwareRasterizer::Tap* cols, int fy, uint32_t* out,
                 int n) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i wy0 = _mm_set1_epi16(static_cast<short>(kFracOne - fy)), wy1 = _mm_set1_epi16(static_cast<short>(fy));
    if (fy == 0) {
        // On a texel row (unstretched heights): only the horizontal blend is left,
        // which gives the same as the full blend with a zero vertical weight.
        for (int x = 0; x < n; ++x) {
            const SoftwareRasterizer::Tap& c = cols[x];
            const __m128i l = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s0[c.i0])), zero);
            const __m128i r = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(s0[c.i1])), zero);
            const short gx = static_cast<short>(kFracOne - c.frac), hx = static_cast<short>(c.frac);
            const __m128i sum = _mm_madd_epi16(_mm_unpacklo_epi16(l, r), _mm_set_epi16(hx, gx, hx, gx, hx, gx, hx, gx));
            const __m128i px = _mm_srli_epi32(sum, kFracBits);
            const __m128i packed = _mm_packs_epi32(px, px);
            out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
        }
        return;
    }
    for (int x = 0; x < n; ++x) {
        const SoftwareRasterizer::Tap& c = cols[x];
        const __m128i top = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(s0[c.i0])), _mm_cvtsi32_si128(static_cast<int>(s0[c.i1]))),
            zero);
        const __m128i bottom = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(s1[c.i0])), _mm_cvtsi32_si128(static_cast<int>(s1[c.i1]))),
            zero);
        // Vertical blends of both columns, exact in 16 bits: [left c0..c3, right c0..c3].
        const __m128i v = _mm_add_epi16(_mm_mullo_epi16(top, wy0), _mm_mullo_epi16(bottom, wy1));
        // Left and right side by side per channel, weighted and summed in 32 bits.
        const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
        const short gx = static_cast<short>(kFracOne - c.frac), hx = static_cast<short>(c.frac);
        const __m128i sum = _mm_madd_epi16(pairs, _mm_set_epi16(hx, gx, hx, gx, hx, gx, hx, gx));
        const __m128i px = _mm_srli_epi32(sum, 2 * kFracBits);
        const __m128i packed = _mm_packs_epi32(px, px);
        out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
    }
#else
    for (int x = 0; x < n; ++x) {
        const SoftwareRasterizer::Tap& c = cols[x];
        out[x] = Bilinear(s0[c.i0], s0[c.i1], s1[c.i0], s1[c.i1], c.frac, fy);
    }
#endif
}
// Asks for the cache lines of n pixels from p: the frame is far bigger than the
// caches, and a sprite's next row is a whole frame row away. Rows are asked for
// this many ahead, about the time memory takes to answer.
constexpr int kPrefetchRows = 4;
inline void Prefetch(const uint32_t* p, int n) {
#if defined(__SSE2__)
    const char* c = reinterpret_cast<const char*>(p);
    const char* end = reinterpret_cast<const char*>(p + n);
    for (; c < end; c += 64) _mm_prefetch(c, _MM_HINT_T0);
    _mm_prefetch(end - 1, _MM_HINT_T0);
#else
    (void)p;
    (void)n;
#endif
}

// n pixels of p, four at a time. The last four of a row of four or more are
// stored over the ones before them rather than one by one: triangle rows are
// short, and their ends were a good part of their cost.
void FillPixels(uint32_t* d, size_t n, uint32_t p) {
    size_t x = 0;
#if defined(__SSE2__)
    if (n >= 4) {
        const __m128i v = _mm_set1_epi32(static_cast<int>(p));
        for (; x + 8 <= n; x += 8) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), v);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x + 4), v);
        }
        if (x + 4 <= n) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), v);
            x += 4;
        }
        if (x < n) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + n - 4), v);
        return;
    }
#endif
    for (; x < n; ++x) d[x] = p;
}

// A row of the colour over the destination (SDL's fill blend: the colour
// premultiplied once, each channel adding the destination's share, truncated),
// or the colour itself when it is not blended or opaque.
void FillRow(uint32_t* d, int n, SoftwareRasterizer::Rgba c, bool blend) {
    if (!blend || c.a == 0xFF) {
        FillPixels(d, static_cast<size_t>(n), Pack(c.a, c.r, c.g, c.b));
        return;
    }
    if (c.a == 0) return;
    const uint32_t a = c.a, k = 255 - a;
    const uint32_t pr = (c.r * a) / 255, pg = (c.g * a) / 255, pb = (c.b * a) / 255;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i pre = _mm_set_epi16(static_cast<short>(a), static_cast<short>(pr), static_cast<short>(pg),
                                      static_cast<short>(pb), static_cast<short>(a), static_cast<short>(pr),
                                      static_cast<short>(pg), static_cast<short>(pb));
    const __m128i kk = _mm_set1_epi16(static_cast<short>(k));
    for (; x + 4 <= n; x += 4) {
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        const __m128i lo = _mm_add_epi16(pre, Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), kk)));
        const __m128i hi = _mm_add_epi16(pre, Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), kk)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        uint32_t q = d[x];
        d[x] = Pack(a + (k * (q >> 24)) / 255, pr + (k * ((q >> 16) & 0xFF)) / 255, pg + (k * ((q >> 8) & 0xFF)) / 255,
                    pb + (k * (q & 0xFF)) / 255);
    }
}

// x in 16.16 fixed point, to the nearest (x well inside the int64 range).
inline int64_t Fixed16(double x) {
    const double t = x * 65536.0 + 0.5;
    const int64_t i = static_cast<int64_t>(t);
    return i - (static_cast<double>(i) > t ? 1 : 0);
}

// floor(a / b) for b > 0.
inline int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

void SoftwareRasterizer::SetTarget(uint32_t* pixels, int pitchPixels, int width, int height) {
    if (pixels != _pixels || pitchPixels != _pitch || width != _w || height != _h) FinishClear();
    _pixels = pixels;
    _pitch = pitchPixels;
    _w = width;
    _h = height;
    NoClip();
}

void SoftwareRasterizer::SetClip(Box c) {
    _clip = {std::max(c.x0, 0), std::max(c.y0, 0), std::min(c.x1, _w), std::min(c.y1, _h)};
}

void SoftwareRasterizer::NoClip() { _clip = {0, 0, _w, _h}; }

SoftwareRasterizer::Box SoftwareRasterizer::Clipped(Box b) const {
    return {std::max(b.x0, _clip.x0), std::max(b.y0, _clip.y0), std::min(b.x1, _clip.x1), std::min(b.y1, _clip.y1)};
}

void SoftwareRasterizer::ClearLater(Rgba color) {
    if (!_pixels) return;
    _clearPending = true;
    _clearColor = color;
}

void SoftwareRasterizer::FinishClear() {
    if (!_clearPending) return;
    _clearPending = false;
    if (!_pixels) return;
    const uint32_t p = Pack(_clearColor.a, _clearColor.r, _clearColor.g, _clearColor.b);
    if (_pitch == _w) {
        FillPixels(_pixels, static_cast<size_t>(_w) * static_cast<size_t>(_h), p);
        return;
    }
    for (int y = 0; y < _h; ++y) FillPixels(_pixels + static_cast<size_t>(y) * _pitch, static_cast<size_t>(_w), p);
}

void SoftwareRasterizer::BeforeDrawing(Box b, bool opaque) {
    if (!_clearPending) return;
    if (opaque && b.x0 <= 0 && b.y0 <= 0 && b.x1 >= _w && b.y1 >= _h)
        _clearPending = false;
    else
        FinishClear();
}

void SoftwareRasterizer::FillRect(Box dst, Rgba c, bool blend) {
    Box b = Clipped(dst);
    if (!_pixels || b.x1 <= b.x0 || b.y1 <= b.y0) return;
    if (blend && c.a == 0) return;
    BeforeDrawing(b, !blend || c.a == 0xFF);
    const int n = b.x1 - b.x0;
    for (int y = b.y0; y < b.y1; ++y) FillRow(_pixels + static_cast<size_t>(y) * _pitch + b.x0, n, c, blend);
}

// Texel centres stepped in 16.16 fixed point from half a step in (SDL's scaled blit).
void SoftwareRasterizer::NearestTaps(int srcCount, int dstCount, bool flip, std::vector<Tap>& taps) {
    taps.resize(static_cast<size_t>(dstCount));
    const uint64_t inc = (static_cast<uint64_t>(srcCount) << 16) / static_cast<uint64_t>(dstCount);
    uint64_t pos = inc / 2;
    for (int i = 0; i < dstCount; ++i, pos += inc) {
        int s = std::min(static_cast<int>(pos >> 16), srcCount - 1);
        taps[static_cast<size_t>(flip ? dstCount - 1 - i : i)] = {s, s, 0};
    }
}

// Pixel centres mapped onto texel centres in 16.16, clamped at both ends (SDL's linear stretch).
void SoftwareRasterizer::LinearTaps(int srcCount, int dstCount, bool flip, std::vector<Tap>& taps) {
    taps.resize(static_cast<size_t>(dstCount));
    const int64_t step = (static_cast<int64_t>(srcCount) << 16) / dstCount;
    int64_t pos = (int64_t{1 << 15} * srcCount) / dstCount - (1 << 15);
    for (int i = 0; i < dstCount; ++i, pos += step) {
        Tap t{0, 0, 0};
        if (pos >= 0) {
            int s = static_cast<int>(pos >> 16);
            if (s > srcCount - 2) {
                t = {srcCount - 1, srcCount - 1, 0};
            } else {
                t = {s, s + 1, static_cast<int>((pos >> (16 - kFracBits)) & (kFracOne - 1))};
            }
        }
        taps[static_cast<size_t>(flip ? dstCount - 1 - i : i)] = t;
    }
}

namespace {
// How a row of source pixels lands on the frame.
enum class RowMode { Copy, CopyTinted, PixelAlpha, TintedBlend, PremulBlend };

void DrawRow(const uint32_t* line, uint32_t* d, int n, RowMode mode, SoftwareRasterizer::Rgba tint) {
    switch (mode) {
        case RowMode::Copy: std::memcpy(d, line, static_cast<size_t>(n) * sizeof(uint32_t)); break;
        case RowMode::CopyTinted:
            for (int x = 0; x < n; ++x) d[x] = Modulate(line[x], tint);
            break;
        case RowMode::PixelAlpha: RowPixelAlpha(line, d, n); break;
        case RowMode::TintedBlend: RowModulateBlend(line, d, n, tint); break;
        case RowMode::PremulBlend: RowPremulBlend(line, d, n); break;
    }
}
}  // namespace

namespace {
// Runs shorter than this are left to the row's own drawing.
constexpr int kShortestRun = 16;

// The longest run of one opaque pixel value in the row (empty when there is none).
StretchCache::Run OpaqueRun(const uint32_t* p, int n) {
    StretchCache::Run best{0, 0};
    for (int x = 0; x < n;) {
        int e = x + 1;
        while (e < n && p[e] == p[x]) ++e;
        if ((p[x] >> 24) == 0xFF && e - x > best.end - best.begin) best = {x, e};
        x = e;
    }
    return best;
}
}  // namespace

void SoftwareRasterizer::MakeTaps(Box src, int dw, int dh, bool flipX, bool flipY, bool linear) {
    const int sw = src.x1 - src.x0, sh = src.y1 - src.y0;
    if (linear) {
        LinearTaps(sw, dw, flipX, _cols);
        LinearTaps(sh, dh, flipY, _rows);
    } else {
        NearestTaps(sw, dw, flipX, _cols);
        NearestTaps(sh, dh, flipY, _rows);
    }
}

const uint32_t* SoftwareRasterizer::SourceRow(const PixelImage& image, Box src, int row, int col0, int n, bool direct,
                                              bool linear, uint32_t* out) const {
    const Tap& r = _rows[static_cast<size_t>(row)];
    const uint32_t* s0 = image.pixels + static_cast<size_t>(src.y0 + r.i0) * image.width + src.x0;
    if (direct) return s0 + col0;
    const Tap* cols = _cols.data() + col0;
    if (!linear) {
        for (int x = 0; x < n; ++x) out[x] = s0[cols[x].i0];
    } else {
        const uint32_t* s1 = image.pixels + static_cast<size_t>(src.y0 + r.i1) * image.width + src.x0;
        RowBilinear(s0, s1, cols, r.frac, out, n);
    }
    return out;
}

void SoftwareRasterizer::CopyRect(const PixelImage& image, Box src, Box dst, bool flipX, bool flipY, bool bilinear,
                                  Rgba tint, bool blend) {
    const int sw = src.x1 - src.x0, sh = src.y1 - src.y0, dw = dst.x1 - dst.x0, dh = dst.y1 - dst.y0;
    if (!_pixels || !image.pixels || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    if (src.x0 < 0 || src.y0 < 0 || src.x1 > image.width || src.y1 > image.height) return;
    Box b = Clipped(dst);
    if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
    const bool scaled = sw != dw || sh != dh;
    const bool linear = bilinear && scaled;
    const bool white = tint.r == 0xFF && tint.g == 0xFF && tint.b == 0xFF && tint.a == 0xFF;
    RowMode mode;
    if (!blend)
        mode = white ? RowMode::Copy : RowMode::CopyTinted;
    else if (white && (!scaled || linear || flipX || flipY))
        // Bilinear stretches and mirrored copies reach SDL's frame through an
        // intermediate picture and an unscaled blit, like unscaled copies.
        mode = RowMode::PixelAlpha;
    else
        mode = RowMode::TintedBlend;
    BeforeDrawing(b, !blend);
    const int n = b.x1 - b.x0;
    // The source rows as they land on the destination: from a kept copy, or
    // resampled row by row. Kept copies of tinted blends are tinted and
    // premultiplied (unscaled ones too, but for small ones, not worth a copy);
    // the others are straight alpha, untinted.
    constexpr int kSmallestTintedCopy = 2048;  // pixels
    const bool tinted = mode == RowMode::TintedBlend && (scaled || flipX || flipY || dw * dh >= kSmallestTintedCopy);
    const uint32_t* kept = nullptr;
    const StretchCache::Run* runs = nullptr;  // of the kept copy: runs of one opaque colour
    if (scaled || flipX || flipY || tinted) {
        bool fresh = false;
        StretchCache::Key key{image.generation, src.x0, src.y0, src.x1, src.y1, dw, dh, flipX, flipY, linear};
        if (tinted) {
            key.tinted = 1;
            key.tint = Pack(tint.a, tint.r, tint.g, tint.b);
        }
        const StretchCache::Kept stretch = _stretches.Find(key, fresh);
        if (stretch.pixels && fresh) {
            MakeTaps(src, dw, dh, flipX, flipY, linear);
            for (int y = 0; y < dh; ++y) {
                uint32_t* out = stretch.pixels + static_cast<size_t>(y) * dw;
                const uint32_t* line = SourceRow(image, src, y, 0, dw, false, linear, out);
                if (line != out) std::memcpy(out, line, static_cast<size_t>(dw) * sizeof(uint32_t));
                if (tinted) PremultiplyTinted(out, dw, tint);
                stretch.runs[y] = OpaqueRun(out, dw);
            }
        }
        kept = stretch.pixels;
        runs = stretch.runs;
        if (kept && tinted) mode = RowMode::PremulBlend;
    }
    // Unscaled, unmirrored rows are the picture's own: no taps to make.
    const bool direct = !scaled && !flipX && !flipY;
    if (!kept && !direct) {
        MakeTaps(src, dw, dh, flipX, flipY, linear);
        _row.resize(static_cast<size_t>(n));
    }
    uint32_t* first = _pixels + static_cast<size_t>(b.y0) * _pitch + b.x0;
    for (int k = 0; k < kPrefetchRows && b.y0 + k < b.y1; ++k) Prefetch(first + static_cast<size_t>(k) * _pitch, n);
    for (int y = b.y0; y < b.y1; ++y) {
        uint32_t* d = _pixels + static_cast<size_t>(y) * _pitch + b.x0;
        if (y + kPrefetchRows < b.y1) Prefetch(d + static_cast<size_t>(kPrefetchRows) * _pitch, n);
        const uint32_t* line =
            kept     ? kept + static_cast<size_t>(y - dst.y0) * dw + (b.x0 - dst.x0)
            : direct ? image.pixels + static_cast<size_t>(src.y0 + y - dst.y0) * image.width + src.x0 + (b.x0 - dst.x0)
                     : SourceRow(image, src, y - dst.y0, b.x0 - dst.x0, n, !scaled && !flipX, linear, _row.data());
        if (runs && (mode == RowMode::Copy || mode == RowMode::PixelAlpha || mode == RowMode::PremulBlend)) {
            // Copies, blends and premultiplied blends store opaque pixels as they
            // are: the row's run of one opaque colour is a fill.
            const StretchCache::Run& run = runs[y - dst.y0];
            const int r0 = std::max(run.begin, b.x0 - dst.x0) - (b.x0 - dst.x0);
            const int r1 = std::min(run.end, b.x1 - dst.x0) - (b.x0 - dst.x0);
            if (r1 - r0 >= kShortestRun) {
                DrawRow(line, d, r0, mode, tint);
                FillPixels(d + r0, static_cast<size_t>(r1 - r0), line[r0]);
                DrawRow(line + r1, d + r1, n - r1, mode, tint);
                continue;
            }
        }
        DrawRow(line, d, n, mode, tint);
    }
}

namespace {
// Corners go to a 1/16-pixel grid, as Graphics2D already places them.
constexpr int kSubBits = 4;
constexpr int64_t kSub = 1 << kSubBits;
constexpr float kMaxCoordinate = 1 << 20;  // pixels: beyond, the fixed-point edges could overflow

// An attribute a(x, y) = at + dx * x + dy * y over the triangle's plane (pixels, y down).
struct Plane {
    double at = 0, dx = 0, dy = 0;
    // Through the values v0, v1, v2 at the corners.
    Plane(const SoftwareRasterizer::Corner c[3], double v0, double v1, double v2) {
        const double x1 = c[1].x - c[0].x, y1 = c[1].y - c[0].y, x2 = c[2].x - c[0].x, y2 = c[2].y - c[0].y;
        const double det = x1 * y2 - x2 * y1;
        at = v0;
        if (det == 0) return;
        const double a1 = v1 - v0, a2 = v2 - v0;
        dx = (a1 * y2 - a2 * y1) / det;
        dy = (a2 * x1 - a1 * x2) / det;
        at = v0 - dx * c[0].x - dy * c[0].y;
    }
    double At(double x, double y) const { return at + dx * x + dy * y; }
};

#if defined(__SSE2__)
inline uint32_t BilinearTexel(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, int fx, int fy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p00)), _mm_cvtsi32_si128(static_cast<int>(p01))), zero);
    const __m128i bottom = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(p10)), _mm_cvtsi32_si128(static_cast<int>(p11))), zero);
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(kFracOne - fy))),
                                    _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy))));
    const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
    const short gx = static_cast<short>(kFracOne - fx), hx = static_cast<short>(fx);
    const __m128i sum = _mm_madd_epi16(pairs, _mm_set_epi16(hx, gx, hx, gx, hx, gx, hx, gx));
    const __m128i px = _mm_srli_epi32(sum, 2 * kFracBits);
    const __m128i packed = _mm_packs_epi32(px, px);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
}
#else
inline uint32_t BilinearTexel(uint32_t p00, uint32_t p01, uint32_t p10, uint32_t p11, int fx, int fy) {
    return Bilinear(p00, p01, p10, p11, fx, fy);
}
#endif
}  // namespace

template <class Span>
bool SoftwareRasterizer::ScanTriangle(const Corner c[3], Span&& span) {
    int64_t px[3], py[3];
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(c[i].x) < kMaxCoordinate && std::fabs(c[i].y) < kMaxCoordinate)) return false;
        px[i] = std::llround(static_cast<double>(c[i].x) * kSub);
        py[i] = std::llround(static_cast<double>(c[i].y) * kSub);
    }
    // Edge functions E(p) = d.x * (p.y - a.y) - d.y * (p.x - a.x), all positive inside
    // once the corners run the right way round.
    int64_t area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
    if (area == 0) return true;
    if (area < 0) {
        std::swap(px[1], px[2]);
        std::swap(py[1], py[2]);
    }
    struct Edge {
        int64_t ax, ay, dx, dy, tie;
    } edges[3];
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        Edge& e = edges[i];
        e = {px[i], py[i], px[j] - px[i], py[j] - py[i], 0};
        // A centre exactly on the edge counts for one of the two triangles sharing
        // it: the rule flips with the edge's direction, which the neighbour runs the other way.
        e.tie = (e.dy > 0 || (e.dy == 0 && e.dx < 0)) ? 0 : 1;
    }
    FinishClear();  // a triangle never covers the whole target
    const int64_t yTop = std::min({py[0], py[1], py[2]}), yBottom = std::max({py[0], py[1], py[2]});
    const int64_t half = kSub / 2;
    int y0 = static_cast<int>(std::max<int64_t>(_clip.y0, -FloorDiv(-(yTop - half), kSub)));
    int y1 = static_cast<int>(std::min<int64_t>(_clip.y1, FloorDiv(yBottom - half, kSub) + 1));
    if (y0 >= y1) return true;
    // Per edge and row, E(i) = base - d.y * (16 i + 8) must reach e.tie, which
    // bounds the columns by floor(X / D) with X = base - tie - 8 d.y and
    // D = 16 |d.y|: from the left (-floor) where d.y < 0, from the right
    // (floor + 1) where d.y > 0. X grows by 16 d.x a row, so the quotient and
    // remainder are stepped rather than divided again.
    // Sloped edges are sorted into left and right bounds; a flat one keeps a row
    // or drops it whole. A triangle has one edge on one side and two on the other
    // (or one flat), so each arrangement gets its own loop, unrolled.
    EdgeStep left[2], right[2];
    FlatStep flat{0, 0};
    int nLeft = 0, nRight = 0, nFlat = 0;
    for (int i = 0; i < 3; ++i) {
        const Edge& e = edges[i];
        const int64_t cy = static_cast<int64_t>(y0) * kSub + half;
        const int64_t base = e.dx * (cy - e.ay) + e.dy * e.ax;
        if (e.dy == 0) {
            flat = {base - e.tie, e.dx * kSub};  // the row stays while base reaches the tie
            ++nFlat;
            continue;
        }
        EdgeStep st;
        const int64_t x = base - e.tie - half * e.dy;
        st.d = kSub * (e.dy < 0 ? -e.dy : e.dy);
        st.q = FloorDiv(x, st.d);
        st.r = x - st.q * st.d;
        const int64_t grow = e.dx * kSub;
        st.dq = FloorDiv(grow, st.d);
        st.dr = grow - st.dq * st.d;
        // Edges going up and down close the loop, so neither side has more than two.
        if (e.dy < 0 && nLeft < 2)
            left[nLeft++] = st;
        else if (e.dy > 0 && nRight < 2)
            right[nRight++] = st;
    }
    if (nFlat == 1 && nLeft == 1 && nRight == 1)
        ScanRows<1, 1, true>(y0, y1, left, right, flat, span);
    else if (nLeft == 2 && nRight == 1)
        ScanRows<2, 1, false>(y0, y1, left, right, flat, span);
    else if (nLeft == 1 && nRight == 2)
        ScanRows<1, 2, false>(y0, y1, left, right, flat, span);
    return true;
}

template <int NLeft, int NRight, bool Flat, class Span>
void SoftwareRasterizer::ScanRows(int y0, int y1, EdgeStep* left, EdgeStep* right, FlatStep flat, Span& span) const {
    EdgeStep l[NLeft], r[NRight];
    for (int k = 0; k < NLeft; ++k) l[k] = left[k];
    for (int k = 0; k < NRight; ++k) r[k] = right[k];
    // The carry into the quotient goes without a branch: it comes and goes with
    // the edge's slope, past any prediction.
    auto advance = [](EdgeStep& st) {
        st.r += st.dr;
        const int64_t carry = st.r >= st.d ? 1 : 0;
        st.q += st.dq + carry;
        st.r -= st.d & -carry;
    };
    for (int y = y0; y < y1; ++y) {
        int64_t lo = _clip.x0, hi = _clip.x1;  // columns [lo, hi)
        bool keep = true;
        if constexpr (Flat) {
            keep = flat.x >= 0;
            flat.x += flat.dx;
        }
        for (int k = 0; k < NLeft; ++k) {
            lo = std::max(lo, -l[k].q);
            advance(l[k]);
        }
        for (int k = 0; k < NRight; ++k) {
            hi = std::min(hi, r[k].q + 1);
            advance(r[k]);
        }
        if (keep && lo < hi) span(y, static_cast<int>(lo), static_cast<int>(hi));
    }
}

bool SoftwareRasterizer::FillTriangle(const Corner c[3], Rgba color, bool blend) {
    if (!_pixels) return false;
    if (blend && color.a == 0) return true;
    return ScanTriangle(c, [&](int y, int x0, int x1) {
        FillRow(_pixels + static_cast<size_t>(y) * _pitch + x0, x1 - x0, color, blend);
    });
}

bool SoftwareRasterizer::ShadeTriangle(const Corner c[3], const Rgba colors[3], bool blend) {
    if (!_pixels) return false;
    // Channels (blue, green, red, alpha: the pixel's byte order) in 16.16 across
    // each span, rounded to the nearest level.
    const uint8_t Rgba::* channels[4] = {&Rgba::b, &Rgba::g, &Rgba::r, &Rgba::a};
    Plane planes[4] = {{c, 0, 0, 0}, {c, 0, 0, 0}, {c, 0, 0, 0}, {c, 0, 0, 0}};
    int32_t step[4];
    bool flat = true;  // the colour does not change along a row
    for (int k = 0; k < 4; ++k) {
        planes[k] = Plane(c, colors[0].*channels[k], colors[1].*channels[k], colors[2].*channels[k]);
        // At most a level a pixel: more is a sliver, where the colour hardly shows.
        step[k] = static_cast<int32_t>(Fixed16(std::clamp(planes[k].dx, -255.0, 255.0)));
        flat = flat && step[k] == 0;
    }
    return ScanTriangle(c, [&](int y, int x0, int x1) {
        int32_t at[4];
        for (int k = 0; k < 4; ++k)
            at[k] = static_cast<int32_t>(Fixed16(std::clamp(planes[k].At(x0 + 0.5, y + 0.5), 0.0, 255.0) + 0.5));
        uint32_t* d = _pixels + static_cast<size_t>(y) * _pitch;
        const int n = x1 - x0;
        if (flat) {
            const Rgba one{static_cast<uint8_t>(at[2] >> 16), static_cast<uint8_t>(at[1] >> 16),
                           static_cast<uint8_t>(at[0] >> 16), static_cast<uint8_t>(at[3] >> 16)};
            FillRow(d + x0, n, one, blend);
            return;
        }
#if defined(__SSE2__)
        // Four lanes of 16.16 when no channel can leave their range over the row.
        bool fits = true;
        for (int k = 0; k < 4; ++k) fits = fits && std::abs(static_cast<int64_t>(step[k])) * n < (int64_t{1} << 30);
        if (fits) {
            __m128i acc = _mm_set_epi32(at[3], at[2], at[1], at[0]);
            const __m128i inc = _mm_set_epi32(step[3], step[2], step[1], step[0]);
            for (int x = x0; x < x1; ++x, acc = _mm_add_epi32(acc, inc)) {
                const __m128i v = _mm_srai_epi32(acc, 16);
                const __m128i w = _mm_packs_epi32(v, v);
                const uint32_t p = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(w, w)));  // 0..255
                d[x] = blend ? BlendOver(p, d[x]) : p;
            }
            return;
        }
#endif
        int64_t level[4] = {at[0], at[1], at[2], at[3]};
        for (int x = x0; x < x1; ++x) {
            uint32_t p = 0;
            for (int k = 0; k < 4; ++k) {
                p |= static_cast<uint32_t>(std::clamp<int64_t>(level[k] >> 16, 0, 255)) << (8 * k);
                level[k] += step[k];
            }
            d[x] = blend ? BlendOver(p, d[x]) : p;
        }
    });
}

bool SoftwareRasterizer::DrawTriangle(const PixelImage& image, const Corner c[3], bool bilinear, Rgba tint,
                                      bool blend) {
    if (!_pixels || !image.pixels || image.width <= 0 || image.height <= 0) return false;
    if (blend && tint.a == 0) return true;
    const bool white = tint.r == 0xFF && tint.g == 0xFF && tint.b == 0xFF && tint.a == 0xFF;
    const RowMode mode = blend ? RowMode::TintedBlend : (white ? RowMode::Copy : RowMode::CopyTinted);
    const Plane U(c, c[0].u, c[1].u, c[2].u), V(c, c[0].v, c[1].v, c[2].v);
    const int w = image.width, h = image.height;
    // Texel positions in 16.16, bilinear ones half a texel back so that the
    // weights fall between the four texels around the sample.
    const double shift = bilinear ? 0.5 : 0.0;
    // Degenerate slivers can have any gradient: bounded, their positions stay in range.
    constexpr double kLimit = 1 << 14, kStepLimit = 1 << 8;  // texels, texels a pixel
    const int64_t du = Fixed16(std::clamp(U.dx, -kStepLimit, kStepLimit));
    const int64_t dv = Fixed16(std::clamp(V.dx, -kStepLimit, kStepLimit));
    return ScanTriangle(c, [&](int y, int x0, int x1) {
        const int n = x1 - x0;
        if (static_cast<int>(_row.size()) < n) _row.resize(static_cast<size_t>(n));
        uint32_t* out = _row.data();
        const double cx = x0 + 0.5, cy = y + 0.5;
        const double u = std::clamp(U.At(cx, cy) - shift, -kLimit, kLimit);
        const double v = std::clamp(V.At(cx, cy) - shift, -kLimit, kLimit);
        int64_t uf = Fixed16(u), vf = Fixed16(v);
        if (!bilinear) {
            for (int x = 0; x < n; ++x, uf += du, vf += dv) {
                const int tx = static_cast<int>(std::clamp<int64_t>(uf >> 16, 0, w - 1));
                const int ty = static_cast<int>(std::clamp<int64_t>(vf >> 16, 0, h - 1));
                out[x] = image.pixels[static_cast<size_t>(ty) * w + tx];
            }
        } else {
            // Samples whose right and lower neighbours lie inside the picture need no
            // clamping; positions move in a straight line, so they are one stretch
            // of the row, found from its ends (where the picture's edges are).
            auto inside = [&](int x) {
                const int64_t u = uf + du * x, v = vf + dv * x;
                return u >= 0 && v >= 0 && (u >> 16) < w - 1 && (v >> 16) < h - 1;
            };
            int a = 0, b = n;
            while (a < b && !inside(a)) ++a;
            while (b > a && !inside(b - 1)) --b;
            auto clamped = [&](int x0, int x1) {
                for (int x = x0; x < x1; ++x) {
                    const int64_t u = uf + du * x, v = vf + dv * x;
                    const int ux = static_cast<int>(std::clamp<int64_t>(u >> 16, -1, w));
                    const int vy = static_cast<int>(std::clamp<int64_t>(v >> 16, -1, h));
                    const int tx0 = std::clamp(ux, 0, w - 1), tx1 = std::clamp(ux + 1, 0, w - 1);
                    const int ty0 = std::clamp(vy, 0, h - 1), ty1 = std::clamp(vy + 1, 0, h - 1);
                    const uint32_t* r0 = image.pixels + static_cast<size_t>(ty0) * w;
                    const uint32_t* r1 = image.pixels + static_cast<size_t>(ty1) * w;
                    out[x] = BilinearTexel(r0[tx0], r0[tx1], r1[tx0], r1[tx1],
                                           static_cast<int>((u >> (16 - kFracBits)) & (kFracOne - 1)),
                                           static_cast<int>((v >> (16 - kFracBits)) & (kFracOne - 1)));
                }
            };
            clamped(0, a);
            int64_t u = uf + du * a, v = vf + dv * a;
            for (int x = a; x < b; ++x, u += du, v += dv) {
                const uint32_t* r0 = image.pixels + static_cast<size_t>(v >> 16) * w + static_cast<size_t>(u >> 16);
                out[x] = BilinearTexel(r0[0], r0[1], r0[w], r0[w + 1],
                                       static_cast<int>((u >> (16 - kFracBits)) & (kFracOne - 1)),
                                       static_cast<int>((v >> (16 - kFracBits)) & (kFracOne - 1)));
            }
            clamped(b, n);
        }
        DrawRow(out, _pixels + static_cast<size_t>(y) * _pitch + x0, n, mode, tint);
    });
}

}  // namespace engine
