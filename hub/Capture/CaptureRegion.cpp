/*
 * Turns a requested capture rectangle into a clipped read area plus its place in the texture.
 * Band, Window and FullScreen choose the rectangle, and Make does the clipping for all three.
 */
#include "hub/Capture/CaptureRegion.h"

#include <algorithm>
#include <cmath>

CaptureRegion CaptureRegion::Make(int x, int y, int w, int h, int texW, int texH, int screenW, int screenH) {
    CaptureRegion r;
    r.textureWidth = std::max(1, texW);
    r.textureHeight = std::max(1, texH);
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    // Both edges are clamped separately. For y = -64 and h = 1024 on a 1920-high screen, rows 0 to
    // 960 are read and destY is 64. A rectangle wholly off screen collapses to size 0.
    int x0 = std::clamp(x, 0, screenW), y0 = std::clamp(y, 0, screenH);
    int x1 = std::clamp(x + w, 0, screenW), y1 = std::clamp(y + h, 0, screenH);
    r.readX = x0;
    r.readY = y0;
    r.readWidth = std::max(0, x1 - x0);
    r.readHeight = std::max(0, y1 - y0);
    r.destX = x0 - x;
    r.destY = y0 - y;
    return r;
}

CaptureRegion CaptureRegion::Band(float pointY, int screenW, int screenH) {
    int half = screenW / 2;
    float bottom = std::max(0.0f, pointY - static_cast<float>(half));
    float top = std::min(static_cast<float>(screenH), pointY + static_cast<float>(half));
    int height = static_cast<int>(top - bottom);
    int y = static_cast<int>(bottom);
    // The texture shrinks with the cut: pointY 100 on a 1080x1920 screen gives 1080x640, not
    // 1080x1080.
    return Make(0, y, screenW, std::max(0, height), screenW, height, screenW, screenH);
}

CaptureRegion CaptureRegion::Window(float heightRatio, int screenW, int screenH) {
    // heightRatio must not be 0. On a 1920-high screen, ratio 2 starts at 960 - 512 = 448.
    int y = static_cast<int>(std::floor(static_cast<float>(screenH / 2) - 1024.0f / heightRatio));
    return Make(0, y, 1024, 1024, 1024, 1024, screenW, screenH);
}

CaptureRegion CaptureRegion::FullScreen(float heightRatio, int screenW, int screenH) {
    float start = static_cast<float>(screenH / 2) - static_cast<float>(screenH) / heightRatio;
    int y = static_cast<int>(std::floor(start + 0.5f));  // an odd height's -0.5 reads from row 0
    return Make(0, y, screenW, screenH, screenW, screenH, screenW, screenH);
}
