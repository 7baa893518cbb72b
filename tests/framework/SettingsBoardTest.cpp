/*
 * Drives three settings components frame by frame through a harness and reads the results from
 * labels, rects and the list of played haptics. Each test creates the data manager before the
 * component under test, since the level and coins shown come from its save data. The level and
 * money boards react to event channels, which a test raises directly or through the coin setter.
 * Checks on animated values depend on how much time has run since the call that started the
 * animation.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/device/Haptics.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "framework/Manager/DataManager.h"
#include "framework/Manager/GamePlayManager.h"
#include "framework/Manager/HapticManager.h"
#include "framework/Settings/UILevelBoard.h"
#include "framework/Settings/UIMoneyBoard.h"
#include "framework/Settings/UISettingBoard.h"
#include "tests/framework/PanelTestScene.h"

using namespace engine;

TEST(UILevelBoardTest, ShowsTheNextLevelNumberWhenTheGameIsReady) {
    engine::testing::Harness h;
    auto* dm = GameObject::Create("Data")->AddComponent<DataManager>();
    auto* ready = GetAsset<VoidEventChannelSO>("BoardTestReady");
    auto* label = paneltest::MakeRect("Label", paneltest::MakeCanvas())->gameObject()->AddComponent<Text>();
    auto* board = label->gameObject()->AddComponent<UILevelBoard>([&](UILevelBoard& b) {
        b._tmpLevel = label;
        b._onGameReady = ready;
    });
    ready->RaiseEvent();
    EXPECT_EQ(label->text, "LEVEL 1");
    // The stored level counts from 0: a new save shows 1, and 6 shows 7.
    dm->SaveData().Level = 6;
    board->gameObject()->SetActive(false);  // not listening while disabled
    ready->RaiseEvent();
    EXPECT_EQ(label->text, "LEVEL 1");
    board->gameObject()->SetActive(true);
    ready->RaiseEvent();
    EXPECT_EQ(label->text, "LEVEL 7");
}

TEST(UIMoneyBoardTest, ShowsCoinsAtOnceOnStartAndCountsToANewValueOverOneSecond) {
    engine::testing::Harness h;
    auto* dm = GameObject::Create("Data")->AddComponent<DataManager>();
    dm->SaveData().Coin = 120;
    auto* changed = GetAsset<VoidEventChannelSO>("BoardTestCoin");
    // The manager and the board hold the same channel, so SetCOIN reaches the label without a
    // direct link between them.
    auto* gpm = GameObject::Create("Game")->AddComponent<GamePlayManager>(
        [&](GamePlayManager& g) { g._onChangeCoin = changed; });
    auto* canvas = paneltest::MakeCanvas();
    auto* label = paneltest::MakeRect("Label", canvas)->gameObject()->AddComponent<Text>();
    auto* icon = paneltest::MakeRect("Coin", canvas);
    canvas->AddComponent<UIMoneyBoard>([&](UIMoneyBoard& b) {
        b._tmp = label;
        b._coinObject = icon;
        b._onChangeCoin = changed;
    });
    h.RunFrames(1);
    EXPECT_EQ(label->text, "120");

    gpm->SetCOIN(420);
    // A set drops repeats, so its size is the number of distinct texts shown; a label that jumped
    // straight to 420 would leave too few.
    std::set<std::string> seen;
    float biggest = 1.0f;
    for (int i = 0; i < 57; ++i) {  // a little under a second
        h.RunFrames(1);
        seen.insert(label->text);
        biggest = std::max(biggest, icon->localScale().x);
    }
    EXPECT_NE(label->text, "420");
    EXPECT_GT(seen.size(), 30u);  // counting through intermediate values
    EXPECT_NEAR(biggest, 1.15f, 0.01f);
    h.RunFor(0.1f);
    EXPECT_EQ(label->text, "420");
    EXPECT_NEAR(icon->localScale().x, 1.0f, 1e-4f);  // there and back

    gpm->SetCOIN(400);  // counts down from the value last shown
    h.RunFrames(2);
    int shown = std::stoi(label->text);
    // Two frames into a one-second count the label must still be near 420. A count restarted from
    // 0 or 120 would fail the lower bound.
    EXPECT_LE(shown, 420);
    EXPECT_GT(shown, 400);
    h.RunFor(1.0f);
    EXPECT_EQ(label->text, "400");
}

TEST(UISettingBoardTest, EachTapSlidesTheMaskFromItsFixedEndAndPlaysTheLightHaptic) {
    engine::testing::Harness h;
    GameObject::Create("Data")->AddComponent<DataManager>();
    GameObject::Create("Haptics")->AddComponent<HapticManager>();
    auto* rt = paneltest::MakeRect("Strip", paneltest::MakeCanvas());
    rt->set_sizeDelta({200, 480});
    // 480 is the full height of the strip, so the mask starts out covering it. The other sides get
    // distinct values so that a write to the wrong one shows up below.
    auto* mask = rt->gameObject()->AddComponent<RectMask2D>([](RectMask2D& m) { m.padding = {5, 480, 7, 9}; });
    auto* board = rt->gameObject()->AddComponent<UISettingBoard>();
    size_t haptics = Haptics::played().size();

    board->Setting_OnClick();  // uncover
    EXPECT_TRUE(board->IsShow());
    h.RunFor(0.05f);
    float halfway = mask->padding.y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 480.0f);
    board->Setting_OnClick();  // cover again, from 0 rather than from where it stood
    EXPECT_FALSE(board->IsShow());
    h.RunFrames(1);
    // Covering restarts at 0, so one frame later the padding is below halfway; a slide continued
    // from there could not be.
    EXPECT_LT(mask->padding.y, halfway);
    h.RunFor(0.15f);
    EXPECT_FLOAT_EQ(mask->padding.y, 480.0f);
    EXPECT_EQ(mask->padding.x, 5.0f);
    EXPECT_EQ(mask->padding.z, 7.0f);
    EXPECT_EQ(mask->padding.w, 9.0f);
    ASSERT_EQ(Haptics::played().size(), haptics + 2);
    EXPECT_EQ(Haptics::played().back().preset, static_cast<int>(HapticPreset::LightImpact));
}
