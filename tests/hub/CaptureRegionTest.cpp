#include <gtest/gtest.h>

#include "hub/Capture/CaptureRegion.h"

TEST(CaptureRegionTest, TheBandIsAsTallAsTheScreenIsWideAndCutAtTheScreenEdges) {
    struct Case {
        float pointY;
        int y, height;
    } cases[] = {
        {960.0f, 420, 1080},  // centred
        {0.0f, 0, 540},       // at the very bottom: half as tall as the screen is wide
        {1920.0f, 1380, 540}, // at the very top
        {300.5f, 0, 840},     // the height truncated
    };
    for (auto& c : cases) {
        CaptureRegion r = CaptureRegion::Band(c.pointY, 1080, 1920);
        EXPECT_EQ(r.readY, c.y) << c.pointY;
        EXPECT_EQ(r.readHeight, c.height) << c.pointY;
        EXPECT_EQ(r.textureWidth, 1080);
        EXPECT_EQ(r.textureHeight, c.height);
        EXPECT_EQ(r.destY, 0);
    }
}

TEST(CaptureRegionTest, TheWindowSquareIsClippedToTheScreenAndTheRestStaysEmpty) {
    // Ratio 2: a 1024 square from 448; on a 1080 x 1920 screen it fits.
    CaptureRegion a = CaptureRegion::Window(2.0f, 1080, 1920);
    EXPECT_EQ(a.y, 448);
    EXPECT_EQ(a.readWidth, 1024);
    EXPECT_EQ(a.readHeight, 1024);
    EXPECT_EQ(a.textureWidth, 1024);
    // A narrow, low screen: the read stays inside it and lands at the right place in the texture.
    CaptureRegion b = CaptureRegion::Window(1.5f, 720, 1280);
    EXPECT_EQ(b.y, 640 - 683);  // 1024 / 1.5 = 682.67 below the middle
    EXPECT_EQ(b.readX, 0);
    EXPECT_EQ(b.readY, 0);
    EXPECT_EQ(b.readWidth, 720);
    EXPECT_EQ(b.readHeight, 1024 - 43);
    EXPECT_EQ(b.destY, 43);
    EXPECT_EQ(b.textureWidth, 1024);
    EXPECT_EQ(b.textureHeight, 1024);
    // Entirely off the screen: nothing is read.
    CaptureRegion c = CaptureRegion::Window(0.25f, 1080, 1920);
    EXPECT_EQ(c.readHeight, 0);
}

TEST(CaptureRegionTest, TheFullScreenWithRatioTwoIsTheWholeScreenAlsoForAnOddHeight) {
    for (int h : {1920, 1921}) {
        CaptureRegion r = CaptureRegion::FullScreen(2.0f, 1080, h);
        EXPECT_EQ(r.readY, 0) << h;
        EXPECT_EQ(r.readHeight, h) << h;
        EXPECT_EQ(r.textureHeight, h);
        EXPECT_EQ(r.readWidth, 1080);
    }
}
