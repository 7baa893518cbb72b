/*
 * Plays the loading scene on the harness's clock and checks the status text, popups and hub
 * request at set times. Start loads the scene as a returning player or as a first run, and the
 * helpers then read the live controller. Both roads share the stages of the first ten seconds;
 * after that a returning player goes on to the hub, while a first run waits on the age popup for a
 * confirmation or a timeout.
 */
#include <gtest/gtest.h>

#include "engine/persist/SaveStore.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "hub/Catalogue/PanelSelectMiniGames.h"
#include "hub/HubContent.h"
#include "hub/Loading/MenuController.h"
#include "hub/Loading/UIPopupAgeSelect.h"
#include "tests/hub/HubTestKit.h"

using namespace engine;

namespace {
class LoadingTest : public ::testing::Test {
protected:
    // The first-run flag is saved before the scene loads, so the controller finds it whenever it
    // reads it.
    void Start(bool returning) {
        framework::RegisterScenes();
        hub::RegisterScenes();
        if (returning) SaveStore::Default().Save(MenuController::KEY_FIRST_TIME, true);
        h.LoadScene("Loading");
        h.RunFrames(1);
        menu.Reset(FindObjectOfType<MenuController>());
        ASSERT_TRUE(menu);
    }
    std::string Status() { return menu ? menu->_tmpTopBar->text : ""; }
    bool PopupShown() { return menu && menu->_popupAgeSelect->activeSelf(); }
    bool HubShown() {
        auto* p = FindObjectOfType<PanelSelectMiniGames>();
        return p && p->IsShow();
    }

    engine::testing::Harness h;
    ServicesScope scope;
    // Tests as false once the controller is destroyed, which lets Requested and the other helpers
    // run after the scene has gone.
    engine::Ref<MenuController> menu;
    // The loading scene unloads itself right after asking for the hub.
    bool Requested() { return !menu || menu->HasRequestedHub(); }
};
}  // namespace

TEST_F(LoadingTest, AReturningPlayerSeesTheStagesAndReachesTheHubAfterThirteenSeconds) {
    Start(true);
    EXPECT_EQ(Status(), "Checking ATT");
    EXPECT_EQ(menu->_tmpTitleLoading->text, "Loading...");
    EXPECT_FALSE(menu->_tmpDesLoading->text.empty());
    // A stage lasts 2.5 s. The extra 0.1 s puts the checks just past each change: 2.6, 5.1, 7.6
    // and 10.1 s.
    h.RunFor(2.6f);
    EXPECT_EQ(Status(), "Admob initialize ...");
    h.RunFor(2.5f);
    EXPECT_EQ(Status(), "Firebase manager getting remote config...");
    h.RunFor(2.5f);
    EXPECT_EQ(Status(), "Checking ... Resource data ...");
    h.RunFor(2.5f);
    EXPECT_EQ(Status(), "Loading game scene...");
    EXPECT_EQ(menu->_tmpTitleLoading->text, "Tip & Trick");
    EXPECT_FALSE(PopupShown());
    h.RunFor(1.5f);
    EXPECT_EQ(Status(), "Loading ... Please wait!");
    EXPECT_FALSE(Requested());
    h.RunFor(1.5f);
    EXPECT_TRUE(Requested());
    EXPECT_TRUE(h.RunUntil([&] { return HubShown(); }, 5.0f));
    EXPECT_EQ(SceneManager::GetSceneByName("Loading"), nullptr);
    EXPECT_TRUE(scope.services.interstitials.empty());  // the switch is off: no "FirsLoad"
}

TEST_F(LoadingTest, TheStagesStandStillWhileGameTimeIsFrozen) {
    Start(true);
    Time::set_timeScale(0.0f);
    // Five seconds would normally pass two stages. The 2.6 s after the thaw then reach only the
    // second, so frozen time is not made up later.
    h.RunFor(5.0f);
    EXPECT_EQ(Status(), "Checking ATT");
    Time::set_timeScale(1.0f);
    h.RunFor(2.6f);
    EXPECT_EQ(Status(), "Admob initialize ...");
}

TEST_F(LoadingTest, TheFirstRunShowsTheAgePopupRemembersItAtOnceAndTimesOutStraightToTheHub) {
    Start(false);
    h.RunFor(10.1f);
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(menu->_popupLoading->activeSelf());
    EXPECT_EQ(Status(), "Thanks for choosing our game!");
    // Already saved while the popup is open, before a year is confirmed.
    EXPECT_TRUE(SaveStore::Default().Load<bool>(MenuController::KEY_FIRST_TIME, false));
    h.RunFor(1.5f);
    EXPECT_EQ(Status(), "Choosing your birth year!");
    auto* popup = FindObjectOfType<UIPopupAgeSelect>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_btnContainer->activeSelf());
    h.RunFor(9.0f);  // no MREC loaded: the buttons after 10 s
    EXPECT_TRUE(popup->_btnContainer->activeSelf());
    EXPECT_FALSE(Requested());
    h.RunFor(9.6f);  // 20 s after it opened
    EXPECT_TRUE(Requested());
    EXPECT_NE(Status(), "Loading game scene...");  // no after-age stage
    EXPECT_TRUE(h.RunUntil([&] { return HubShown(); }, 5.0f));
}

TEST_F(LoadingTest, AConfirmedPopupGoesThroughTheAfterAgeStageAndNeverTimesOut) {
    Start(false);
    h.RunFor(10.1f);
    auto* popup = FindObjectOfType<UIPopupAgeSelect>();
    ASSERT_NE(popup, nullptr);
    // Nine steps reach the cap from the starting year; ten steps back then give 2014 - 10 = 2004.
    for (int i = 0; i < 9; ++i) popup->Next_OnClick();
    EXPECT_EQ(popup->CurrentYear(), 2014);  // Next stops at 2014
    for (int i = 0; i < 10; ++i) popup->Prev_OnClick();
    EXPECT_EQ(popup->CurrentYear(), 2004);  // Prev has no lower bound
    popup->Confirm_OnClick();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Status(), "Loading game scene...");
    // Far short of the popup's 20 s limit, so the request comes from the confirmation.
    h.RunFor(3.1f);
    EXPECT_TRUE(Requested());
}
