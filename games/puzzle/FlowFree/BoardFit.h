#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace MiniGames::FlowFree {

// Where the board goes on the screen: between the top and bottom UI bands, as
// large as 98% of the screen width less 150 pixels and the free band's height
// allow. The board sits at the origin with cell (c, r) at (c, -r) times the
// cell size; the camera moves to centre it.
struct BoardFit {
    struct Screen {
        int width = 1080;   // pixels
        int height = 1920;  // pixels
        float referenceWidth = 1080;          // the canvas's reference width
        float upperPanel = 0;                 // reference units
        std::optional<float> lowerPanel;      // reference units; none: one unit
        float orthographicSize = 9.6f;        // world units, half the screen height
    };

    float scaleFactor = 1;  // world size of one cell
    engine::Vector3 cameraPosition{0, 0, -10};
    int screenWidth = 0;    // the fitted width less 150 pixels
    int screenHeight = 0;   // the free band's height in pixels

    static BoardFit Fit(const Screen& screen, int boardWidth, int boardHeight);
    // The free band's height in pixels, which a refit watches.
    static int FreeBand(const Screen& screen);
};

}  // namespace MiniGames::FlowFree
