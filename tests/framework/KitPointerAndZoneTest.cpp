/*
 * Sends physical and pointer input to scene objects and counts the reactions. In the zone test a
 * falling ball enters a trigger, the zone component compares its tag, and the play request comes
 * out at the audio channel, where a listener counts it. In the button test presses and releases at
 * screen points are matched against a collider seen by the main camera.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/physics3d/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "framework/Audio/AudioCue.h"
#include "framework/Audio/AudioCueOnZoneEnter.h"
#include "framework/Kit/Button3D.h"

using namespace engine;

TEST(AudioCueOnZoneEnterTest, PlaysItsCueWhenTheTaggedColliderEnters) {
    struct Case {
        const char* tagToDetect;
        int expectedPlays;
    };
    // The null case keeps the component's default tag, which has to match the ball's Player tag.
    // The Enemy case overrides it, so the same fall must request nothing.
    for (Case c : {Case{nullptr, 1}, Case{"Enemy", 0}}) {
        SCOPED_TRACE(c.tagToDetect ? c.tagToDetect : "default");
        engine::testing::Harness h;
        auto* channel = GetAsset<AudioCueEventChannelSO>("ZoneTestSFX");
        int plays = 0;
        channel->OnAudioCuePlayRequested.Add([&](AudioCueSO*, AudioConfigurationSO*, Vector3) {
            ++plays;
            // The listener has to return a key; this one plays no sound and just counts the
            // request.
            return AudioCueKey::Invalid;
        });
        auto* zone = GameObject::Create("Zone");
        zone->AddComponent<BoxCollider>([](BoxCollider& b) {
            b.set_size({4, 1, 4});
            b.set_isTrigger(true);
        });
        zone->AddComponent<AudioCue>([&](AudioCue& a) {
            a._audioCue = GetAsset<AudioCueSO>("ZoneTestCue");
            a._audioCueEventChannel = channel;
        });
        zone->AddComponent<AudioCueOnZoneEnter>([&](AudioCueOnZoneEnter& z) {
            if (c.tagToDetect) z._tagToDetect = c.tagToDetect;
        });
        auto* ball = GameObject::Create("Ball");
        ball->set_tag("Player");
        ball->transform()->set_position({0, 2, 0});
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<SphereCollider>();
        h.RunFor(2.0f);
        EXPECT_EQ(plays, c.expectedPlays);
    }
}

TEST(Button3DTest, RaisesOnlyForAPressAndReleaseOverItsCollider) {
    engine::testing::Harness h;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->transform()->set_position({0, 0, -10});
    camGo->AddComponent<Camera>();
    auto* box = GameObject::Create("Box");
    box->AddComponent<BoxCollider>([](BoxCollider& b) { b.set_size({2, 2, 2}); });
    int clicks = 0;
    box->AddComponent<Button3D>([&](Button3D& b) { b._event.AddListener([&] { ++clicks; }); });
    h.RunFrames(1);
    // The box lies straight ahead of the camera, so it is under the middle of a 1080 by 1920
    // screen, while the second point is near a corner and misses it.
    Vector2 centre(540, 960), aside(60, 100);
    h.Tap(centre);
    h.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    // Three gestures that must not count: a whole tap beside the box, then one that starts on it
    // and one that ends on it. The count stays at 1 from the first tap.
    h.Tap(aside);
    h.Press(centre);
    h.Release(aside);  // dragged off before letting go
    h.Press(aside);
    h.Release(centre);  // pressed elsewhere
    h.RunFrames(1);
    EXPECT_EQ(clicks, 1);
}
