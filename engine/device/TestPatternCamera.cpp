/*
 * Draws a synthetic camera picture whose content depends only on a frame number. The constructor
 * settles the size and rate once; Grab turns the caller's clock into a frame number, has Draw
 * paint that frame upright into _upright, and copies it out with the rows reversed. Draw keeps no
 * state, so the same size and time give the same pixels.
 */
#include "engine/device/TestPatternCamera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Channels must already lie in 0..255, since nothing is masked and a larger value would spill into
// its neighbour. Pack(30, 30, 40) gives 0x1E1E28FF, with alpha at full.
constexpr uint32_t Pack(int r, int g, int b) {
    return (static_cast<uint32_t>(r) << 24) | (static_cast<uint32_t>(g) << 16) | (static_cast<uint32_t>(b) << 8) | 0xFFu;
}
int Mix(int a, int b, float t) { return static_cast<int>(static_cast<float>(a) + (static_cast<float>(b - a)) * t); }

struct Mode {
    int w, h;
};
}  // namespace

// A zero, negative or NaN rate fails the test and becomes 30; anything above 60 is held to 60.
TestPatternCamera::TestPatternCamera(int rw, int rh, float fps) : _fps(fps > 0 ? std::min(fps, 60.0f) : 30.0f) {
    // The modes a phone camera offers; the nearest one to the request is used.
    static constexpr Mode kModes[] = {{640, 480}, {1280, 720}, {480, 640}, {720, 1280}};
    // One bad dimension replaces both, so a request never mixes a given width with a default
    // height.
    if (rw <= 0 || rh <= 0) {
        rw = 640;
        rh = 480;
    }
    // A square request counts as landscape.
    bool portrait = rh > rw;
    Mode pick{0, 0};
    for (const Mode& m : kModes) {
        if ((m.h > m.w) != portrait) continue;
        // Set before the size test, so the last mode of the right orientation remains when none is
        // big enough: 800 x 600 and 1920 x 1080 both end at 1280 x 720. This relies on kModes
        // listing the smaller size first within each orientation.
        pick = m;
        if (m.w >= rw && m.h >= rh) break;
    }
    _w = pick.w;
    _h = pick.h;
}

bool TestPatternCamera::Grab(double now, std::vector<uint32_t>& pixels) {
    // The small bias stops a product that rounds to just under a whole number from landing on the
    // previous frame. At 30 fps, 0.05 s gives 1.5 and so frame 1.
    long long frame = static_cast<long long>(std::floor(now * _fps + 1e-6));
    if (frame == _lastFrame) return false;
    _lastFrame = frame;
    // Time comes from the frame number, not from now, so calls at different moments within a
    // frame's slot would draw the same picture.
    Draw(_upright, _w, _h, static_cast<double>(frame) / _fps);
    // Stored top row first: the vertical mirror of a front camera.
    pixels.resize(_upright.size());
    for (int y = 0; y < _h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(_w)],
                    &_upright[static_cast<size_t>(_h - 1 - y) * static_cast<size_t>(_w)], sizeof(uint32_t) * static_cast<size_t>(_w));
    return true;
}

void TestPatternCamera::Draw(std::vector<uint32_t>& px, int w, int h, double time) {
    px.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    const float t = static_cast<float>(time);
    // Lavender at the bottom to peach at the top.
    for (int y = 0; y < h; ++y) {
        // Needs h of at least 2, as the divisor is h - 1.
        float v = static_cast<float>(y) / static_cast<float>(h - 1);
        uint32_t c = Pack(Mix(186, 255, v), Mix(170, 204, v), Mix(232, 170, v));
        std::fill_n(&px[static_cast<size_t>(y) * static_cast<size_t>(w)], w, c);
    }
    // Colour bars along the bottom with a marker sweeping across them.
    static constexpr uint32_t kBars[] = {Pack(235, 87, 87),  Pack(242, 153, 74), Pack(242, 201, 76),
                                         Pack(111, 207, 151), Pack(86, 204, 242), Pack(47, 128, 237),
                                         Pack(155, 81, 224), Pack(250, 250, 250)};
    int barH = std::max(4, h / 16);
    // One sweep takes four seconds: at t = 1 and w = 640 the marker stands at x = 160.
    int marker = static_cast<int>(std::fmod(t * 0.25f, 1.0f) * static_cast<float>(w));
    for (int y = 0; y < barH; ++y)
        for (int x = 0; x < w; ++x) {
            // At w = 640 each bar is 80 pixels wide, and x = 639 gives index 7, the last bar.
            uint32_t c = kBars[std::min(7, x * 8 / w)];
            if (std::abs(x - marker) < std::max(2, w / 200)) c = Pack(30, 30, 40);
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = c;
        }
    // The face drifts on a slow loop and blinks every three seconds.
    const float r = 0.22f * static_cast<float>(std::min(w, h));
    const float cx = static_cast<float>(w) * (0.5f + 0.15f * std::sin(t * 0.9f));
    const float cy = static_cast<float>(h) * (0.55f + 0.04f * std::sin(t * 1.7f));
    const bool blink = std::fmod(t, 3.0f) < 0.15f;
    const uint32_t skin = Pack(255, 214, 170), cheek = Pack(250, 170, 160), dark = Pack(60, 45, 50);
    // Only the circle's bounding box is visited, clipped to the picture. Starting y no lower than
    // barH keeps the face off the colour bars.
    int x0 = std::max(0, static_cast<int>(cx - r) - 1), x1 = std::min(w - 1, static_cast<int>(cx + r) + 1);
    int y0 = std::max(barH, static_cast<int>(cy - r) - 1), y1 = std::min(h - 1, static_cast<int>(cy + r) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // From here on the face is measured in radii from its centre, so its features scale
            // with the picture.
            float dx = (static_cast<float>(x) - cx) / r, dy = (static_cast<float>(y) - cy) / r;
            if (dx * dx + dy * dy > 1.0f) continue;
            uint32_t c = skin;
            // Taking |dx| folds the face about its vertical axis, so one eye test and one cheek
            // test serve both sides.
            float ex = std::fabs(dx) - 0.36f, ey = dy - 0.22f;
            float eyeH = blink ? 0.025f : 0.11f;
            float cxk = std::fabs(dx) - 0.55f, cyk = dy + 0.12f;
            float mouth = dy - (-0.62f + 0.9f * dx * dx);  // a smile: a parabola opening up
            if ((ex * ex) / (0.09f * 0.09f) + (ey * ey) / (eyeH * eyeH) <= 1.0f) {
                c = dark;
            } else if (std::fabs(dx) < 0.45f && std::fabs(mouth) < 0.05f && dy < -0.2f) {
                c = dark;
            } else if (cxk * cxk + cyk * cyk < 0.015f) {
                c = cheek;
            }
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = c;
        }
}

}  // namespace engine
