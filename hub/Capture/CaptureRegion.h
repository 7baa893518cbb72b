#pragma once

// Which part of the screen a capture reads and where it lands in the texture.
// Pixels are counted from the bottom left. The source rectangle is clipped to the
// screen; what lies outside stays transparent black in the texture.
struct CaptureRegion {
    int textureWidth = 0, textureHeight = 0;
    // The rectangle asked for (may reach beyond the screen).
    int x = 0, y = 0, width = 0, height = 0;
    // The part of it on the screen, and where that part goes in the texture.
    int readX = 0, readY = 0, readWidth = 0, readHeight = 0;
    int destX = 0, destY = 0;

    // A strip of the full screen width centred on screen height pointY, as tall as
    // the screen is wide, cut at the bottom and top of the screen.
    static CaptureRegion Band(float pointY, int screenW, int screenH);
    // A 1024-pixel square from the left edge, reaching 1024 / heightRatio below the middle.
    static CaptureRegion Window(float heightRatio, int screenW, int screenH);
    // The screen's size, starting heightRatio-th of the height below the middle (ratio 2: the whole screen).
    static CaptureRegion FullScreen(float heightRatio, int screenW, int screenH);

private:
    static CaptureRegion Make(int x, int y, int w, int h, int texW, int texH, int screenW, int screenH);
};
