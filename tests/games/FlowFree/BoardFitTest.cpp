/*
 * Checks how a board of cells is scaled and how the camera is placed so that it fits between an
 * upper and a lower panel. Expected values are worked out in pixels and turned into world units,
 * and a helper projects cell centres back to the screen.
 */
#include <gtest/gtest.h>

#include "games/puzzle/FlowFree/BoardFit.h"

using namespace MiniGames::FlowFree;

namespace {
BoardFit::Screen Phone(float upper, std::optional<float> lower) {
    BoardFit::Screen s;
    s.upperPanel = upper;
    s.lowerPanel = lower;
    return s;
}
// Where a cell's centre lands on the screen, in pixels from the bottom left.
engine::Vector2 ScreenOf(const BoardFit& f, const BoardFit::Screen& s, float c, float r) {
    // Pixels per world unit: the orthographic size is half the visible height. Rows grow downwards
    // while y grows upwards, hence the minus on r below.
    float px = s.height / (2 * s.orthographicSize);
    return {s.width / 2.0f + (c * f.scaleFactor - f.cameraPosition.x) * px,
            s.height / 2.0f + (-r * f.scaleFactor - f.cameraPosition.y) * px};
}
}  // namespace

TEST(FlowBoardFit, APortraitPhoneFitsTheWidthAndCentresTheBoardInTheFreeBand) {
    auto s = Phone(350, 430);
    auto f = BoardFit::Fit(s, 5, 5);
    // 98% of 1080 - 150 pixels over five cells, 100 pixels a unit.
    EXPECT_NEAR(f.scaleFactor, 930 * 0.98f / 5 / 100, 1e-4f);
    auto topLeft = ScreenOf(f, s, 0, 0), bottomRight = ScreenOf(f, s, 4, 4);
    EXPECT_NEAR((topLeft.x + bottomRight.x) / 2, 540, 0.01f);
    // The free band is 1140 pixels high and starts at 430, so its middle is at 1000.
    EXPECT_NEAR((topLeft.y + bottomRight.y) / 2, 430 + (1920 - 350 - 430) / 2.0f, 0.01f);
    EXPECT_EQ(f.screenWidth, 930);
    EXPECT_EQ(f.screenHeight, 1920 - 350 - 430);
}

TEST(FlowBoardFit, TheFreeBandLimitsWideScreensAndTallBoards) {
    BoardFit::Screen wide;
    wide.width = 1920;
    wide.height = 1080;
    wide.referenceWidth = 1920;
    wide.upperPanel = 200;
    wide.lowerPanel = 80;
    auto f = BoardFit::Fit(wide, 6, 8);
    float freeUnits = (1080 - 280) * 2 * wide.orthographicSize / 1080;
    EXPECT_NEAR(f.scaleFactor, freeUnits / 8, 1e-4f);
    auto tall = BoardFit::Fit(Phone(350, 430), 5, 9);
    // Nine rows in 1140 pixels give about 1.27, less than the 1.82 the width would allow; the
    // smaller scale wins.
    EXPECT_NEAR(tall.scaleFactor, (1920 - 780) / 9.0f / 100, 1e-4f);
}

TEST(FlowBoardFit, WithoutALowerPanelTheBottomBandIsOneReferenceUnit) {
    BoardFit::Screen s = Phone(350, std::nullopt);
    s.width = 540;
    s.height = 960;  // half the reference: one unit is half a pixel
    // Panel heights shrink with the screen: 350 becomes 175 and the missing panel's one unit 0.5.
    // The result 784.5 is cut to 784.
    EXPECT_EQ(BoardFit::FreeBand(s), static_cast<int>(960 - 175 - 0.5f));
}
