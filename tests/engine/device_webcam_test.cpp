#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/device/TestPatternCamera.h"
#include "engine/device/WebCamSystem.h"
#include "engine/device/WebCamTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
int Red(uint32_t p) { return static_cast<int>(p >> 24); }
int Blue(uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
}  // namespace

TEST(WebCamTexture, TheTestPictureStandsInForAFrontCamera) {
    engine::testing::Harness h;
    auto devices = WebCamTexture::devices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_TRUE(devices[0].isFrontFacing);

    WebCamTexture cam(devices[0].name, 1080, 1920);
    EXPECT_EQ(cam.width(), 16);  // until the camera opens
    cam.Play();
    ASSERT_TRUE(cam.isPlaying());
    EXPECT_EQ(cam.width(), 720);
    EXPECT_EQ(cam.height(), 1280);
    EXPECT_EQ(cam.videoRotationAngle(), 0);
    EXPECT_TRUE(cam.videoVerticallyMirrored());

    // 30 pictures a second at 60 frames a second: every other frame is new.
    h.RunFrames(1);
    EXPECT_TRUE(cam.didUpdateThisFrame());  // the first picture comes with the first frame
    int updates = 0;
    for (int i = 0; i < 60; ++i) {
        h.RunFrames(1);
        updates += cam.didUpdateThisFrame();
    }
    EXPECT_EQ(updates, 30);

    // Mirrored like a phone's front camera: the texture's bottom row is the top of
    // the picture (the peach sky), its top row the colour bars.
    const auto& px = cam.GetPixels32();
    ASSERT_EQ(px.size(), 720u * 1280u);
    EXPECT_GT(Red(px[5]), 240);
    EXPECT_LT(Blue(px[5]), 190);
    EXPECT_EQ(px[1279u * 720u + 5], 0xEB5757FFu);  // the first bar

    // The picture moves.
    std::vector<uint32_t> before = px;
    h.RunFor(0.5f);
    EXPECT_NE(before, cam.GetPixels32());

    // Into a texture for drawing or saving.
    auto tex = Texture2D::Create(4, 4);
    cam.CopyTo(*tex);
    EXPECT_EQ(tex->width(), 720);
    EXPECT_EQ(tex->GetPixels32(), cam.GetPixels32());
}

TEST(WebCamTexture, PauseHoldsThePictureAndStopEnds) {
    engine::testing::Harness h;
    WebCamTexture cam(640, 480);
    cam.Play();
    h.RunFrames(2);
    ASSERT_EQ(cam.width(), 640);
    cam.Pause();
    std::vector<uint32_t> held = cam.GetPixels32();
    h.RunFor(1.0f);
    EXPECT_FALSE(cam.isPlaying());
    EXPECT_FALSE(cam.didUpdateThisFrame());
    EXPECT_EQ(held, cam.GetPixels32());
    cam.Play();
    h.RunFrames(2);
    EXPECT_NE(held, cam.GetPixels32());
    cam.Stop();
    EXPECT_FALSE(cam.isPlaying());
    h.RunFrames(2);
    EXPECT_FALSE(cam.didUpdateThisFrame());
}

TEST(WebCamTexture, NoCameraMeansNoDevicesAndNoPicture) {
    engine::testing::Harness h;
    Engine::Current().GetSystem<WebCamSystem>().set_mode(WebCamMode::None);
    EXPECT_TRUE(WebCamTexture::devices().empty());
    WebCamTexture cam;
    cam.Play();
    EXPECT_FALSE(cam.isPlaying());
    h.RunFrames(1);
    EXPECT_FALSE(cam.didUpdateThisFrame());

    Engine::Current().GetSystem<WebCamSystem>().set_mode(WebCamMode::TestPicture);
    WebCamTexture wrong("Back Camera");
    wrong.Play();
    EXPECT_FALSE(wrong.isPlaying());
}

// A texture destroyed while playing leaves the camera system with nothing dangling.
TEST(WebCamTexture, DestroyedWhilePlaying) {
    engine::testing::Harness h;
    {
        auto cam = std::make_shared<WebCamTexture>();
        cam->Play();
        h.RunFrames(1);
    }
    h.RunFrames(3);
    SUCCEED();
}
