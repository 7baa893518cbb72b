/*
 * Tests a registry that collects the panels below its canvas when it is added, then gets, shows
 * and hides them by type. Panels must therefore exist before the UIController is added; later ones
 * are not found. Log capture checks the warnings for unknown and repeated types, and frames are
 * run wherever a callback or a destruction is due.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/UI/UIController.h"
#include "tests/framework/PanelTestScene.h"

using namespace engine;

namespace MiniGames::Sample {
class PanelPlay : public PanelBase {
public:
    ENGINE_TYPE_NAME("MiniGames.Sample.PanelPlay")
};
// Derives from PanelPlay so that a lookup by the base type has a candidate it must refuse.
class PanelPlayCustom : public PanelPlay {
public:
    ENGINE_TYPE_NAME("MiniGames.Sample.PanelPlayCustom")
};
class PanelEnd : public PanelBase {
public:
    ENGINE_TYPE_NAME("MiniGames.Sample.PanelEnd")
};
class PanelLater : public PanelBase {
public:
    ENGINE_TYPE_NAME("MiniGames.Sample.PanelLater")
};
}  // namespace MiniGames::Sample

using namespace MiniGames::Sample;

TEST(UIControllerTest, FindsPanelsByTheirExactTypeName) {
    engine::testing::Harness h;
    LogCapture log;
    auto* canvas = paneltest::MakeCanvas();
    auto* custom = paneltest::MakePanel<PanelPlayCustom>(canvas, "Play");
    auto* end = paneltest::MakePanel<PanelEnd>(canvas, "End");
    auto* inactive = paneltest::MakePanel<PanelLater>(canvas, "Later");
    // An inactive panel is not collected: the lookup for PanelLater below finds neither this one
    // nor the one added after the registry.
    inactive->gameObject()->SetActive(false);
    auto* ui = canvas->AddComponent<UIController>();
    paneltest::MakePanel<PanelLater>(canvas, "AddedLater");  // the map is built once

    EXPECT_EQ(UIController::I(), ui);
    EXPECT_EQ(ui->Get<PanelPlayCustom>(), custom);
    EXPECT_EQ(ui->Get<PanelEnd>(), end);
    EXPECT_EQ(ui->Get<PanelPlay>(), nullptr);  // a subclass is not found under its base
    EXPECT_EQ(ui->Get<PanelLater>(), nullptr);

    int calls = 0;
    ui->Show<PanelEnd>([&] { ++calls; });
    EXPECT_TRUE(end->IsShow());
    h.RunFrames(1);
    EXPECT_EQ(calls, 1);
    ui->Hide<PanelEnd>([&] { ++calls; });
    h.RunFrames(1);
    EXPECT_FALSE(end->IsShow());
    EXPECT_EQ(calls, 2);
    // The two failed Get calls above are covered as well: a lookup that finds nothing returns null
    // silently, while Show and Hide warn.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    ui->Show<PanelPlay>([&] { ++calls; });
    ui->Hide<PanelLater>([&] { ++calls; });
    h.RunFrames(2);
    EXPECT_EQ(calls, 2);  // an unregistered type never calls back
    EXPECT_FALSE(custom->IsShow());
    // Text is matched exactly as logged: Show has a space before "not", Hide has none.
    EXPECT_TRUE(log.Contains("MiniGames.Sample.PanelPlay not register", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("MiniGames.Sample.PanelLaternot register", LogLevel::Warning));
}

TEST(UIControllerTest, TwoPanelsOfOneTypeKeepTheFirstWithAWarning) {
    engine::testing::Harness h;
    LogCapture log;
    auto* canvas = paneltest::MakeCanvas();
    auto* first = paneltest::MakePanel<PanelEnd>(canvas, "First");
    // The second panel sits one level deeper, which shows that the search goes below direct
    // children and that the panel met first wins.
    auto* group = GameObject::Create("Group", canvas);
    paneltest::MakePanel<PanelEnd>(group, "Second");
    auto* ui = canvas->AddComponent<UIController>();
    EXPECT_EQ(ui->Get<PanelEnd>(), first);
    EXPECT_TRUE(log.Contains("MiniGames.Sample.PanelEndhas been register !", LogLevel::Warning));
}

TEST(UIControllerTest, ASecondRegistryDestroysItselfUntilTheFirstIsGone) {
    engine::testing::Harness h;
    auto* oldCanvas = paneltest::MakeCanvas("Old");
    auto* first = oldCanvas->AddComponent<UIController>();
    auto* newCanvas = paneltest::MakeCanvas("New");
    paneltest::MakePanel<PanelEnd>(newCanvas, "End");
    // Ref turns false once its object is destroyed, whereas the raw pointer would dangle. The
    // whole canvas goes, not just the extra component.
    Ref<GameObject> newcomer = newCanvas;
    newCanvas->AddComponent<UIController>();
    h.RunFrames(1);
    EXPECT_FALSE(newcomer);
    EXPECT_EQ(UIController::I(), first);

    Destroy(oldCanvas);
    // The old registry must be gone before the next is added, or the newcomer would destroy itself
    // as above.
    h.RunFrames(1);
    auto* canvas = paneltest::MakeCanvas("Next");
    auto* end = paneltest::MakePanel<PanelEnd>(canvas, "End");
    auto* second = canvas->AddComponent<UIController>();
    EXPECT_EQ(UIController::I(), second);
    EXPECT_EQ(second->Get<PanelEnd>(), end);
}
