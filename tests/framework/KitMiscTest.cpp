/*
 * Checks small scene and UI helpers by setting their fields as they are added, running time and
 * reading the label, transform or active flags. The text and batching tests set the time scale to
 * 0, so waits measured in game time would never end there. As the scale is global, both set it
 * back to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "framework/Kit/SetActiveRandomOnStart.h"
#include "framework/Kit/SetWorldPointByViewPort.h"
#include "framework/Kit/SpinningUI.h"
#include "framework/Kit/StaticBatchingInStart.h"
#include "framework/Kit/TextAnimation.h"
#include "tests/framework/PanelTestScene.h"

using namespace engine;

TEST(TextAnimationTest, CyclesItsTextsInRealTimeAndSurvivesAnEmptyList) {
    engine::testing::Harness h;
    Time::set_timeScale(0.0f);  // real time: runs in a paused game too
    auto* go = paneltest::MakeRect("Dots", paneltest::MakeCanvas())->gameObject();
    auto* label = go->AddComponent<Text>();
    go->AddComponent<TextAnimation>([](TextAnimation& t) {
        t._contents = {".", "..", "..."};
        t._timeInterval = 0.2f;
    });
    // The first text is read before any frame has run, so it must be in place as soon as the
    // component is added. Three steps of 0.2 s then give two dots, three dots and the wrap back to
    // one.
    std::vector<std::string> seen{label->text};
    for (int i = 0; i < 3; ++i) {
        h.RunFor(0.2f);
        seen.push_back(label->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", "."}));
    Time::set_timeScale(1.0f);

    auto* empty = paneltest::MakeRect("Empty", paneltest::MakeCanvas())->gameObject();
    auto* emptyLabel = empty->AddComponent<Text>([](Text& t) { t.text = "kept"; });
    // With no texts to cycle, the component must leave the label's own text alone.
    empty->AddComponent<TextAnimation>();
    h.RunFor(0.3f);
    EXPECT_EQ(emptyLabel->text, "kept");
}

TEST(SceneAidsTest, ViewportPlacementSpinAndRandomActivation) {
    engine::testing::Harness h;
    auto* camGo = GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    camGo->transform()->set_position({2, 1, -10});
    auto* cam = camGo->AddComponent<Camera>([](Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5;
    });
    auto* placed = GameObject::Create("Corner");
    placed->AddComponent<SetWorldPointByViewPort>([](SetWorldPointByViewPort& s) { s._viewPos = {1, 1}; });
    h.RunFrames(1);
    Vector3 p = placed->transform()->position();
    // View point (1, 1) is the top right corner. The orthographic size 5 is half the view height,
    // so y is 1 + 5 = 6, and x lies 5 times the aspect to the right of the camera's 2.
    EXPECT_NEAR(p.x, 2 + 5 * cam->aspect(), 1e-3f);
    EXPECT_NEAR(p.y, 6, 1e-3f);
    EXPECT_EQ(p.z, 0.0f);

    auto* spinner = paneltest::MakeRect("Spinner", paneltest::MakeCanvas());
    spinner->gameObject()->AddComponent<SpinningUI>();
    h.RunFor(0.25f);
    // 0.25 s at 200 degrees a second makes 50 degrees. The tolerance of 3.5 covers one 1/60 s
    // frame, about 3.3 degrees.
    EXPECT_NEAR(spinner->localEulerAngles().z, 50.0f, 3.5f);  // 200 degrees a second

    std::vector<Ref<GameObject>> choices;
    for (int i = 0; i < 4; ++i) {
        auto* c = GameObject::Create("Choice");
        // All start inactive, so the one found active later was switched on by the picker.
        c->SetActive(false);
        choices.emplace_back(c);
    }
    GameObject::Create("Picker")->AddComponent<SetActiveRandomOnStart>(
        [&](SetActiveRandomOnStart& s) { s._sceneObjects = choices; });
    h.RunFrames(1);
    int active = 0;
    for (auto& c : choices) active += c->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
}

TEST(StaticBatchingInStartTest, CombinesAfterItsRealTimeDelay) {
    engine::testing::Harness h;
    auto* root = GameObject::Create("Level");
    for (int i = 0; i < 3; ++i) {
        auto* block = GameObject::Create("Block", root);
        block->transform()->set_position({float(i), 0, 0});
        block->AddComponent<MeshFilter>([](MeshFilter& f) {
            f.mesh = Mesh::Cube();
            f.isStatic = true;
        });
        block->AddComponent<MeshRenderer>();
    }
    root->AddComponent<StaticBatchingInStart>([](StaticBatchingInStart& s) { s._delayStart = 0.5f; });
    Time::set_timeScale(0.0f);
    // 0.4 s is short of the 0.5 s delay, and the next step brings the total to 0.55 s.
    h.RunFor(0.4f);
    EXPECT_EQ(root->transform()->childCount(), 3);
    h.RunFor(0.15f);
    EXPECT_EQ(root->transform()->childCount(), 4);  // the combined mesh
    Time::set_timeScale(1.0f);
}
