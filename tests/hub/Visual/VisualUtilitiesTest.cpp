/*
 * Checks the visual helpers: themes, background scaling, a camera follower, sprite loops, a pop-in
 * scale and a scrolling background. The tests set the components up in builder callbacks, then
 * raise a channel, run simulated time or toggle the object, and read the result from the
 * transform, sprite, camera or material. Several of them repeat a Play or an enable to show that
 * it neither stacks a second animation nor carries on from old state.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "hub/Visual/BackgroundScaler.h"
#include "hub/Visual/CameraFollowerQuilloFoward.h"
#include "hub/Visual/SpriteLoopAnimation.h"
#include "hub/Visual/ThemeableBackground.h"
#include "hub/Visual/ThemeableCamera.h"
#include "hub/Visual/UIPopScaleIn.h"
#include "hub/Visual/UIScrollingBG.h"

using namespace engine;

namespace {
// A new sprite is made on each call, so the tests can tell sprites apart by pointer.
std::shared_ptr<Sprite> Square(Color c, int px = 100) {
    return SpriteFactory::Rectangle(px, px, c);
}
}  // namespace

TEST(Themes, TheDrawnThemeReachesBackgroundAndCameraWithinTheirLists) {
    engine::testing::Harness h;
    auto* channel = GetAsset<IntEventChannelSO>("theme");
    auto red = Square(Color::red()), blue = Square(Color::blue());
    auto* bgGo = GameObject::Create("bg");
    auto* image = bgGo->AddComponent<Image>();
    bgGo->AddComponent<ThemeableBackground>([&](ThemeableBackground& b) {
        b._onThemeChanged = channel;
        b._backgroundSprites = {red, blue};
    });
    auto* camGo = GameObject::Create("cam");
    auto* cam = camGo->AddComponent<Camera>();
    camGo->AddComponent<ThemeableCamera>([&](ThemeableCamera& c) {
        c._onThemeChanged = channel;
        c._themeColors = {Color::green(), Color::yellow()};
    });

    // The value is an index into both lists, counted from zero: 1 picks blue for the background
    // and yellow for the camera.
    channel->RaiseEvent(1);
    EXPECT_EQ(image->sprite, blue);
    EXPECT_EQ(cam->backgroundColor, Color::yellow());
    // Both lists have two entries, so 2 is out of range. The previous theme must stay, not wrap
    // round or clear.
    channel->RaiseEvent(2);  // one past the lists: nothing changes
    EXPECT_EQ(image->sprite, blue);
    EXPECT_EQ(cam->backgroundColor, Color::yellow());
    channel->RaiseEvent(0);
    EXPECT_EQ(image->sprite, red);
    EXPECT_EQ(cam->backgroundColor, Color::green());

    // Gone objects leave the channel.
    Destroy(bgGo);
    Destroy(camGo);
    h.RunFrames(1);
    // A count of 0 means that both components removed their listeners. One left behind would be
    // called on a destroyed object at the next theme change.
    EXPECT_EQ(channel->OnEventRaised.Count(), 0u);
}

TEST(BackgroundScaler, ASquareBackgroundCoversAPortraitScreen) {
    engine::testing::Harness h;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->transform()->set_position({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>([](Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5;
    });
    // The camera is centred on x 0 and y 0, so the top right corner gives half the view's width
    // and height. That is why it is doubled below.
    Vector3 corner = cam->ScreenToWorldPoint(
        Vector3(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0));
    for (bool keep : {false, true}) {
        auto* go = GameObject::Create("bg");
        auto* sr = go->AddComponent<SpriteRenderer>([](SpriteRenderer& s) { s.sprite = Square(Color::white()); });
        // Measured before the scaler is added, because the scaler changes the object's scale as
        // soon as it is there.
        Vector3 size = sr->bounds().size();
        go->AddComponent<BackgroundScaler>([keep](BackgroundScaler& b) { b._maintainAspectRatio = keep; });
        Vector3 s = go->transform()->localScale();
        float sx = 2 * corner.x / size.x, sy = 2 * corner.y / size.y;
        ASSERT_GT(sy, sx);  // a portrait screen is taller than wide
        // Keeping the aspect ratio uses the larger factor on both axes, so the square fills the
        // height and runs past the sides. Otherwise each axis gets its own factor and the square
        // is stretched to fit exactly.
        if (keep) {
            EXPECT_NEAR(s.x, sy, 1e-4f);
            EXPECT_NEAR(s.y, sy, 1e-4f);
        } else {
            EXPECT_NEAR(s.x, sx, 1e-4f);
            EXPECT_NEAR(s.y, sy, 1e-4f);
        }
    }
}

TEST(CameraFollower, FollowsHeightAndDepthNeverSideways) {
    engine::testing::Harness h;
    auto* runner = GameObject::Create("runner");
    auto* camGo = GameObject::Create("cam");
    camGo->transform()->set_position({1, 0, 0});
    auto* follower = camGo->AddComponent<Varnel::CameraFollowerQuilloFoward>([&](auto& f) {
        f.target = runner->transform();
        f.offset = Vector3(5, 3, -8);
    });
    runner->transform()->set_position({4, 1, 20});
    h.RunFrames(1);
    // Height is 1 + 3 = 4 and depth is 20 - 8 = 12. The x stays at the camera's own 1, whatever
    // the target's 4 and the offset's 5 say.
    EXPECT_EQ(camGo->transform()->position(), Vector3(1, 4, 12));
    // A change of values in a builder with autoRebuild follows at once.
    follower->offset = Vector3(0, 2, -2);
    follower->OnValuesChanged();
    // No frame has run since the change: 1 + 2 = 3 and 20 - 2 = 18 come straight from the call.
    EXPECT_EQ(camGo->transform()->position(), Vector3(1, 3, 18));
}

TEST(SpriteLoop, FramesAdvanceEachIntervalAndAReplayKeepsOneLoop) {
    engine::testing::Harness h;
    auto a = Square(Color::red()), b = Square(Color::green()), c = Square(Color::blue());
    auto* go = GameObject::Create("flip");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<MiniGames::SpriteLoopAnimation>([&](MiniGames::SpriteLoopAnimation& s) {
        s.allSprite = {a, b, c};
        s.interval = 0.1f;
    });
    anim->OnEditorReset();
    int plays = 0, completes = 0;
    anim->onPlay.AddListener([&] { ++plays; });
    anim->onComplete.AddListener([&] { ++completes; });
    // Both the renderer and the object are switched off, so the checks after Play show that it
    // turns both back on.
    sr->set_enabled(false);
    go->SetActive(false);

    anim->Play();
    // The second call restarts the loop on the first sprite. It must replace the running loop,
    // though onPlay is still raised for both calls.
    anim->Play();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(sr->enabled());
    EXPECT_EQ(sr->sprite, a);
    std::vector<std::shared_ptr<Sprite>> seen;
    for (int i = 0; i < 4; ++i) {
        h.RunFor(0.1f);
        seen.push_back(sr->sprite);
    }
    // One loop: one step per interval (two loops would step twice as fast).
    EXPECT_EQ(seen, (std::vector<std::shared_ptr<Sprite>>{b, c, a, b}));
    EXPECT_EQ(plays, 2);

    anim->Stop();
    EXPECT_FALSE(sr->enabled());
    EXPECT_FALSE(anim->IsPlaying());
    // Stopping by hand also counts as completing, and it hides the renderer.
    EXPECT_EQ(completes, 1);
    h.RunFor(0.3f);
    EXPECT_EQ(sr->sprite, b);
}

TEST(PopScaleIn, EachEnableStartsFromTheStartValue) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("pop");
    // Inactive while the component is added and the listeners attached, so the first enable below
    // is the one they hear.
    go->SetActive(false);
    auto* pop = go->AddComponent<Varnel::UIPopScaleIn>([](Varnel::UIPopScaleIn& p) {
        p.duration = 0.2f;
        p.delay = 0.1f;
    });
    int starts = 0, completes = 0;
    pop->onStart.AddListener([&] { ++starts; });
    pop->onComplete.AddListener([&] { ++completes; });

    go->SetActive(true);
    EXPECT_EQ(starts, 1);  // at once, not after the delay
    EXPECT_EQ(go->transform()->localScale(), Vector3(0));
    // At 0.2 s the 0.1 s delay is over and the scaling is half way through its own 0.2 s. The
    // check asks only for more than 0, so it does not depend on the easing curve.
    h.RunFor(0.2f);
    float mid = go->transform()->localScale().x;
    EXPECT_GT(mid, 0.0f);
    // Disabled mid-way: killed without completing; enabled again: from the start value.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localScale(), Vector3(0));
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(starts, 2);
    // Delay and duration come to 0.3 s, so 0.4 s is enough to finish. The single completion
    // belongs to this second run.
    h.RunFor(0.4f);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST(ScrollingBackground, ScrollsWhileEnabledFromZeroEachTimeWithItsOwnMaterial) {
    engine::testing::Harness h;
    auto make = [](const char* name, bool autoPlay) {
        auto* go = GameObject::Create(name);
        // The object is inactive while it is put together, so the background is first enabled with
        // its Image and its _autoPlay value in place.
        go->SetActive(false);
        go->AddComponent<Image>();
        auto* bg = go->AddComponent<UIScrollingBG>([autoPlay](UIScrollingBG& b) { b._autoPlay = autoPlay; });
        go->SetActive(true);
        return bg;
    };
    UIScrollingBG* bg = make("bg", true);
    UIScrollingBG* still = make("still", false);
    ASSERT_TRUE(bg->_material);
    // The image must draw with the very material that is scrolled, or the moving offset would not
    // be seen.
    EXPECT_EQ(bg->_image->material, bg->_material);
    EXPECT_NE(bg->_material, still->_material);  // one background's scroll moves no other

    bg->PlayEffect();  // already scrolling: still one scroll
    h.RunFor(1.0f);
    Vector2 o = bg->_material->mainTextureOffset();
    // One second moves the offset by 0.05 on each axis. A second scroll running alongside would
    // give about 0.1, far outside the tolerance.
    EXPECT_NEAR(o.x, -0.05f, 0.004f);
    EXPECT_NEAR(o.y, 0.05f, 0.004f);
    EXPECT_EQ(still->_material->mainTextureOffset(), Vector2(0));
    EXPECT_FALSE(still->IsScrolling());

    // Disabled: stopped and back at (0, 0); enabled again: scrolls again from there.
    bg->set_enabled(false);
    EXPECT_FALSE(bg->IsScrolling());
    EXPECT_EQ(bg->_material->mainTextureOffset(), Vector2(0));
    h.RunFor(0.5f);
    // Time passes while it is disabled, and the offset must not move from zero.
    EXPECT_EQ(bg->_material->mainTextureOffset(), Vector2(0));
    bg->set_enabled(true);
    h.RunFor(0.5f);
    // Half a second from zero gives -0.025. Going on from the old offset would give about -0.075.
    EXPECT_NEAR(bg->_material->mainTextureOffset().x, -0.025f, 0.004f);
}
