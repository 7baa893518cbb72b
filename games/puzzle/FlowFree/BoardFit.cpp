/*
 * Turns the screen size and the two UI bands into a cell size and a camera position. Band heights
 * go from reference units to pixels and then to world units, and the tighter of width and height
 * sets the cell size.
 */
#include "games/puzzle/FlowFree/BoardFit.h"

#include <algorithm>

namespace MiniGames::FlowFree {

namespace {
struct Bands {
    float top, bottom, free;  // pixels
};
Bands BandsOf(const BoardFit::Screen& s) {
    float k = s.referenceWidth > 0 ? static_cast<float>(s.width) / s.referenceWidth : 1.0f;
    float top = s.upperPanel * k;
    float bottom = s.lowerPanel.value_or(1.0f) * k;
    return {top, bottom, static_cast<float>(s.height) - top - bottom};
}
}  // namespace

int BoardFit::FreeBand(const Screen& screen) { return static_cast<int>(BandsOf(screen).free); }

BoardFit BoardFit::Fit(const Screen& screen, int boardWidth, int boardHeight) {
    BoardFit fit;
    Bands b = BandsOf(screen);
    float toWorld = screen.height > 0 ? 2.0f * screen.orthographicSize / static_cast<float>(screen.height) : 0.0f;
    float fu = b.free * toWorld, tu = b.top * toWorld, bu = b.bottom * toWorld;
    fit.screenWidth = screen.width - 150;
    fit.screenHeight = static_cast<int>(b.free);
    int w = std::max(1, boardWidth), h = std::max(1, boardHeight);
    if (fit.screenHeight <= 0 || fu <= 0) return fit;  // no room at all: keep a unit cell
    float byWidth = fu * static_cast<float>(fit.screenWidth) / static_cast<float>(fit.screenHeight) * 0.98f / w;
    float byHeight = fu / h;
    float s = std::min(byWidth, byHeight);
    fit.scaleFactor = s;
    // The s terms find the middle of the board, and half the difference of the bands shifts it
    // into the free area. With s = 1, a 5 by 5 board, tu = 2 and bu = 1 the camera goes to (2,
    // -1.5).
    fit.cameraPosition = {s * w / 2 - s / 2, -(bu / 2 + s * h / 2 - s / 2 - tu / 2), -10};
    return fit;
}

}  // namespace MiniGames::FlowFree
