/*
 * Checks two scene components by stepping simulated time through a Harness that each test creates
 * first. The capture test builds a camera, two panels and a UIController, then follows one request
 * from the hidden gameplay panel to the texture on the win panel. The loop test samples an
 * AudioSource at chosen moments to see when the clip sounds and that stopping or disabling ends
 * it.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CanvasGroup.h"
#include "hub/Core/GameController.h"
#include "hub/Panels/PanelGameWin.h"
#include "hub/Panels/PanelGameplay.h"
#include "hub/SceneKits/CaptureInvoker.h"
#include "hub/SceneKits/SFXFightLoop.h"
#include "framework/UI/UIController.h"

using namespace engine;

namespace {
// The CanvasGroup goes on before the panel component, so it is already there when T is added.
template <class T>
T* Panel(GameObject* root, const char* name) {
    auto* go = GameObject::Create(name, root->transform());
    go->AddComponent<CanvasGroup>();
    return go->AddComponent<T>();
}
}  // namespace

TEST(CaptureInvoker, HidesTheGameplayPanelThenCapturesAtThePoint) {
    engine::testing::Harness::Options options;
    options.render = true;
    engine::testing::Harness h(options);
    auto* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->transform()->set_position({0, 0, -10});
    camGo->AddComponent<Camera>([](Camera& c) { c.orthographic = true; });
    auto* ui = GameObject::Create("UI");
    auto* gameplay = Panel<PanelGameplay>(ui, "PanelGameplay");
    auto* win = Panel<PanelGameWin>(ui, "PanelGameWin");
    ui->AddComponent<UIController>();
    gameplay->Show();
    GameObject::Create("GameController")->AddComponent<GameController>();
    auto* point = GameObject::Create("point");
    auto* invoker = GameObject::Create("invoker")->AddComponent<Varnel::CaptureInvoker>([&](Varnel::CaptureInvoker& c) {
        c.capturePoint = point->transform();
        c.delay = 0.2f;
    });
    h.RunFrames(1);

    invoker->HideUIAndCapture();
    EXPECT_FALSE(gameplay->IsShow());
    // The two waits add up to 0.35 s. At 0.3 s the texture must still be null, and at 0.4 s it
    // must exist.
    h.RunFor(0.3f);  // 0.15 s, then the capture's own 0.2 s
    EXPECT_EQ(win->Texture(), nullptr);
    h.RunFor(0.1f);
    EXPECT_NE(win->Texture(), nullptr);
}

TEST(SFXFightLoop, PlaysAgainAfterEachPauseUntilStopped) {
    engine::testing::Harness h;
    auto* go = GameObject::Create("fight");
    auto* source = go->AddComponent<AudioSource>();
    auto* loop = go->AddComponent<Varnel::SFXFightLoop>([&](Varnel::SFXFightLoop& l) {
        l.source = source;
        l.clip = AudioClip::Create("hit", 4800, 1, 48000);  // 0.1 s
        // Equal ends leave the range one possible value, so the sampling times below can be exact.
        l.interval = {0.5f, 0.5f};
        l.playOnEnable = true;
    });
    // Enabled: the clip at once, silence, the clip again after the pause.
    std::vector<bool> sounding;
    // The samples fall at 0.05, 0.30, 0.55 and 0.80 s. The clip sounds from 0 to 0.1 s and again
    // from 0.5 to 0.6 s, so the pause counts from the start of the clip, not from its end.
    for (float t : {0.05f, 0.25f, 0.25f, 0.25f}) {
        h.RunFor(t);
        sounding.push_back(source->isPlaying());
    }
    EXPECT_EQ(sounding, (std::vector<bool>{true, false, true, false}));
    loop->Stop();
    h.RunFor(0.6f);
    EXPECT_FALSE(source->isPlaying());
    // Disabling stops the loop as well.
    loop->Play();
    loop->set_enabled(false);
    h.RunFor(0.2f);
    h.RunFor(0.5f);
    EXPECT_FALSE(source->isPlaying());
}
