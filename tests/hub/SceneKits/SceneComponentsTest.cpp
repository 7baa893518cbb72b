/*
 * Exercises the components that scenes are assembled from: trigger zones, the base player, the
 * sound invokers, touch detection and the player's effects. The helpers build zones, falling
 * bodies and an orthographic camera, and each test then lets the Harness run physics, input or
 * timers. PlayFixture and SoundRecorder stand on the receiving side and list which game outcomes
 * and cues were requested. They are created after the Harness, because their constructors make
 * assets and objects in it.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics2d/Physics2DModule.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "hub/SceneKits/AudioCuePlayer.h"
#include "hub/SceneKits/DetectTouchScreen.h"
#include "hub/SceneKits/EventTrigger2DZone.h"
#include "hub/SceneKits/MusicInvoker.h"
#include "hub/SceneKits/PlayerController.h"
#include "hub/SceneKits/PlayerEff.h"
#include "hub/SceneKits/SFXInvoker.h"
#include "hub/SceneKits/SoundClick.h"
#include "hub/SceneKits/TemplatePool.h"
#include "hub/Scenes/HubUiKit.h"
#include "tests/hub/Support/PlayFixture.h"
#include "tests/hub/Support/SoundRecorder.h"

using namespace engine;

namespace {

// The box is 2 by 2 and centred on the point, so a zone at (0, 0) spans -1 to 1 on both axes. The
// collider starts solid, and a test that needs a trigger switches it.
GameObject* Zone(Vector2 at) {
    auto* go = GameObject::Create("Zone");
    go->transform()->set_position({at.x, at.y, 0});
    go->AddComponent<BoxCollider2D>([](BoxCollider2D& b) { b.set_size({2, 2}); });
    return go;
}

// The body is dynamic and has default gravity, so it drops onto whatever lies below it. The tag is
// set before the physics components are added.
GameObject* Falling(const std::string& tag, Vector2 at) {
    auto* go = GameObject::Create("Body");
    go->set_tag(tag);
    go->transform()->set_position({at.x, at.y, 0});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>([](CircleCollider2D& c) { c.set_radius(0.25f); });
    return go;
}

// An orthographic size of 5 is half the view height, so the view spans y from -5 to 5. The
// MainCamera tag is what marks it as the main camera.
Camera* MainCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->set_tag("MainCamera");
    go->transform()->set_position({0, 0, -10});
    return go->AddComponent<Camera>([](Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5;
    });
}

}  // namespace

TEST(TriggerZones, OnlyTheTaggedPlayerSetsOffTheZone) {
    engine::testing::Harness h;
    struct Case {
        const char* tag;
        bool trigger;  // the zone's collider as a trigger (after the builder's reset) or solid
        int expected;
    };
    // The solid and trigger cases both expect one event, so the zone must react to collisions as
    // well as to trigger contacts. The untagged body touches the same kind of zone and must leave
    // the count at 0.
    for (const Case& c : {Case{"Player", true, 1}, Case{"Player", false, 1}, Case{"Untagged", true, 0}}) {
        auto* zoneGo = Zone({0, 0});
        auto* zone = zoneGo->AddComponent<Varnel::EventTrigger2DZone>();
        // The reset turns the collider into a trigger. Without the call it stays solid, as the
        // next check confirms for both cases.
        if (c.trigger) zone->OnEditorReset();
        EXPECT_EQ(zoneGo->GetComponent<Collider2D>()->isTrigger(), c.trigger);
        int fired = 0;
        zone->evtTrigger.AddListener([&] { ++fired; });
        // The circle's lower edge starts at 2.75 and the zone's top is at 1, so the body falls
        // 1.75 units before contact, well inside the 1.5 s run.
        auto* body = Falling(c.tag, {0, 3});
        h.RunFor(1.5f);
        EXPECT_EQ(fired, c.expected) << c.tag << " trigger=" << c.trigger;
        Destroy(zoneGo);
        Destroy(body);
        // A frame passes so that the destroyed zone and body are gone before the next case builds
        // its own in the same places.
        h.RunFrames(1);
    }
}

TEST(PlayerBase, OutOfScreenOnlyBeyondTheViewportEdges) {
    engine::testing::Harness h;
    Camera* cam = MainCamera();
    auto* player = GameObject::Create("Player")->AddComponent<BasePlayer::PlayerController>();
    struct Case {
        Vector2 viewport;
        bool out;
    };
    // The edges themselves count as on screen: (0, 0) and (1, 1) are inside, while 1.01 or -0.01
    // on a single axis is enough to be out.
    for (const Case& c : {Case{{0, 0}, false}, Case{{1, 1}, false}, Case{{0.5f, 0.5f}, false},
                          Case{{1.01f, 0.5f}, true}, Case{{0.5f, -0.01f}, true}}) {
        // The z of 10 is the distance from the camera at z -10, which puts the player on the z 0
        // plane.
        Vector3 world = cam->ViewportToWorldPoint(Vector3(c.viewport.x, c.viewport.y, 10));
        player->transform()->set_position(world);
        EXPECT_EQ(player->IsObjectOutOfScreen(), c.out) << c.viewport.x << "," << c.viewport.y;
    }
}

TEST(PlayerBase, AWinPointWinsOnceWhilePlaying) {
    engine::testing::Harness h;
    PlayFixture play;
    auto* go = GameObject::Create("Player");
    // Without gravity the player stays where the test puts it, so the only contacts are the ones
    // made by the moves below.
    go->AddComponent<Rigidbody2D>([](Rigidbody2D& rb) { rb.set_gravityScale(0); });
    go->AddComponent<CircleCollider2D>([](CircleCollider2D& c) { c.set_radius(0.25f); });
    go->AddComponent<BasePlayer::PlayerController>();
    auto* other = Zone({5, 0});
    other->GetComponent<Collider2D>()->set_isTrigger(true);
    auto* win = Zone({-5, 0});
    win->set_tag("WinPoint");
    win->GetComponent<Collider2D>()->set_isTrigger(true);
    play.gpm->StartGame();
    h.RunFrames(2);

    go->transform()->set_position({5, 0, 0});  // an untagged zone: nothing
    h.RunFor(0.2f);
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::Playing);
    go->transform()->set_position({-5, 0, 0});
    h.RunFor(0.2f);
    // Leaving the win zone and coming back makes a second entry. The raised list must still hold a
    // single win.
    go->transform()->set_position({0, 0, 0});
    h.RunFor(0.2f);
    go->transform()->set_position({-5, 0, 0});
    h.RunFor(0.2f);
    EXPECT_EQ(play.gpm->StateGame(), TypeStateGame::GameWin);
    EXPECT_EQ(play.raised, (std::vector<std::string>{"start", "win"}));
}

TEST(SoundKits, InvokersPlayTheirCuesAndThePlayerStopsItsLast) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("sounds");
    auto* sfx = go->AddComponent<Varnel::SFXInvoker>([](auto& s) { s.audioCue = SoundRecorder::Cue("splash"); });
    auto* music = go->AddComponent<Varnel::MusicInvoker>([](auto& s) { s.audioCue = SoundRecorder::Cue("tune"); });
    auto* player = go->AddComponent<Varnel::AudioCuePlayer>([](auto& s) { s.sfx = SoundRecorder::Cue("engine"); });
    // Without a sound facade nothing happens.
    sfx->InvokeAudio();
    player->PlaySFX();
    EXPECT_EQ(player->key, AudioCueKey::Invalid);

    // From here on the channels answer. The same three components are used again without being
    // rebuilt, so they must look for the facade at the time of the call.
    SoundRecorder sound;
    sfx->InvokeAudio();
    music->InvokeMusic();
    player->PlaySFX();
    // The key comes from the recorder's reply to the play request. StopSFX needs it to name the
    // sound to stop, which is why only "engine" appears in the stopped list.
    EXPECT_EQ(player->key.AudioCue.get(), SoundRecorder::Cue("engine"));
    player->StopSFX();
    EXPECT_EQ(sound.sfx, (std::vector<std::string>{"splash", "engine"}));
    EXPECT_EQ(sound.music, (std::vector<std::string>{"tune"}));
    EXPECT_EQ(sound.stopped, (std::vector<std::string>{"engine"}));
}

TEST(SoundKits, ClickSoundAndTouchEventsOnEveryPressUnlessOverTheUI) {
    engine::testing::Harness h;
    SoundRecorder sound;
    auto* canvas = HubUiKit::Canvas(*SceneManager::GetActiveScene(), "Canvas", 0);
    // The button is centred and 400 by 200, so it covers the tap at (540, 960). The tap at (540,
    // 300) is 660 lower and misses it.
    HubUiKit::Button(canvas->transform(), "Button", "GO", HubUiKit::Primary(), {0.5f, 0.5f}, {0, 0}, {400, 200});
    auto* go = GameObject::Create("clicks");
    go->AddComponent<SoundClick>([](SoundClick& s) {
        s._audioCueSO = SoundRecorder::Cue("click");
        s._checkUI = true;
    });
    auto* touch = go->AddComponent<Varnel::DetectTouchScreen>();
    int touches = 0;
    touch->onTouch.AddListener([&] { ++touches; });
    h.RunFrames(1);

    h.Tap({540, 960});  // on the button
    EXPECT_TRUE(sound.sfx.empty());
    h.Tap({540, 300});  // on the game
    EXPECT_EQ(sound.sfx, (std::vector<std::string>{"click"}));
    go->GetComponent<SoundClick>()->_checkUI = false;
    // This is the same spot that was silent before. With the UI check off it now gives a second
    // click.
    h.Tap({540, 960});
    EXPECT_EQ(sound.sfx.size(), 2u);
    // DetectTouchScreen does not look at the UI: the two taps on the button and the one beside it
    // all count.
    EXPECT_EQ(touches, 3);
}

TEST(PlayerEffects, ACopyAtThePlayerTheFrameAfterForThreeSecondsThenReused) {
    engine::testing::Harness h;
    SoundRecorder sound;
    // The prefab builders run when a new copy is made, so this counter tells a fresh copy from a
    // reused one.
    int built = 0;
    auto* player = GameObject::Create("Player");
    player->transform()->set_position({2, 3, 0});
    auto* eff = player->AddComponent<Varnel::PlayerEff>([&](Varnel::PlayerEff& e) {
        e.dropSFX = SoundRecorder::Cue("drop");
        e.dropVfx = Prefab{"DropDust", [&](GameObject&) { ++built; }};
        e.landedVfx = Prefab{"LandDust", [&](GameObject&) { ++built; }};
    });
    // Inactive objects are included, because a copy returned to the pool is switched off. The name
    // is matched as a substring, so a copy whose name has something added is still found.
    auto find = [](const char* name) -> GameObject* {
        for (auto* go : FindObjectsOfType<Transform>(true))
            if (go->gameObject()->name().find(name) != std::string::npos) return go->gameObject();
        return nullptr;
    };

    eff->Play_Drop();
    // The call only schedules the effect. Neither the copy nor the sound may appear until a frame
    // has run.
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(sound.sfx.empty());
    h.RunFrames(1);
    EXPECT_EQ(sound.sfx, (std::vector<std::string>{"drop"}));
    GameObject* dust = find("DropDust");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->transform()->position(), Vector3(2, 3, 0));
    Vector3 euler = Quat::EulerAngles(dust->transform()->rotation());
    // 270 degrees about x is the same turn as -90, the angle read back in the 0 to 360 range.
    EXPECT_NEAR(euler.x, 270.0f, 1e-2f);
    // The copy lives for 3 s. It is still active after 2.9 s and switched off after 3.1 s, but not
    // destroyed, so the pointer stays usable.
    h.RunFor(2.9f);
    EXPECT_TRUE(dust->activeSelf());
    h.RunFor(0.2f);
    EXPECT_FALSE(dust->activeSelf());

    eff->Play_Drop();
    eff->Play_Landed();  // no sound for the landing
    h.RunFrames(1);
    // One build for the first drop and one for the landing make 2. A second drop that built its
    // own copy would make 3.
    EXPECT_EQ(built, 2);  // the drop copy came back from the pool
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_EQ(sound.sfx.size(), 2u);
}
