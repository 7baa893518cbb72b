/*
 * Checks the panel that stops play without a network, and the flashlight with its blink, against
 * the local Android bridge. The panel tests leave the consent question open, which keeps the
 * mediation SDK unstarted until a returning network starts it. The flashlight tests read the torch
 * state from the bridge and count the plugin calls, since the plugin only knows how to toggle.
 * Reachability and the in-game flag are static, so the fixtures put them back after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ServicesTestSupport.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "framework/Manager/DataManager.h"
#include "framework/Manager/Static.h"
#include "services/Flashlight/FlashlightController.h"
#include "services/NoInternet/PanelNoInternet.h"
#include "services/NoInternet/PanelNoInternetTemplate.h"
#include "services/sdk/LocalAndroidBridge.h"
#include "services/sdk/LocalMediationSdk.h"
#include "services/sdk/SdkHost.h"
#include "services/sdk/TorchIndicator.h"

using namespace servicestest;
using engine::NetworkReachability;
using R = EnumRemoteVariable;

namespace {
engine::testing::Harness::Options Options() {
    engine::testing::Harness::Options o;
    // Only the presence of the variable matters here; its value is used later as the folder for
    // the picture.
    o.render = std::getenv("MERROW_SHOTS") != nullptr;
    return o;
}

// The cast relies on the host running the local bridge, which records calls and can be told to
// throw.
sdk::LocalAndroidBridge& Bridge() { return static_cast<sdk::LocalAndroidBridge&>(sdk::SdkHost::Get().Bridge()); }

struct NoInternetFixture : ::testing::Test {
    engine::testing::Harness h{Options()};
    PanelNoInternet* panel = nullptr;
    void SetUp() override {
        FastSettings();
        sdk::ServicesSettings::Current().consent.autoAnswer = "";  // ads wait for a consent nobody gives
        StartServices(h, 10);
        panel = engine::FindObjectOfType<PanelNoInternet>();
        ASSERT_NE(panel, nullptr);
    }
    // Reachability belongs to the whole process, so a test that ends offline would otherwise hand
    // that state to the next one.
    void TearDown() override { engine::Application::set_internetReachability(NetworkReachability::ReachableViaLocalAreaNetwork); }
    sdk::LocalMediationSdk& max() { return static_cast<sdk::LocalMediationSdk&>(sdk::SdkHost::Get().Mediation()); }
};
}  // namespace

TEST_F(NoInternetFixture, TheRemoteSwitchDecidesWhetherOfflinePlayIsStopped) {
    struct Case {
        const char* name;
        bool offlineSwitch;
        NetworkReachability network;
        bool shows;
    };
    // Only the second row shows the panel: it takes both the switch and a missing network. Mobile
    // data counts as a network just as Wi-Fi does.
    const Case cases[] = {
        {"switch off, no network", false, NetworkReachability::NotReachable, false},
        {"switch on, no network", true, NetworkReachability::NotReachable, true},
        {"switch on, mobile data", true, NetworkReachability::ReachableViaCarrierDataNetwork, false},
        {"switch on, Wi-Fi", true, NetworkReachability::ReachableViaLocalAreaNetwork, false},
    };
    for (const auto& c : cases) {
        SetRemote(R::offline_play_on_off, c.offlineSwitch);
        engine::Application::set_internetReachability(c.network);
        h.RunFrames(2);
        EXPECT_EQ(panel->IsShow(), c.shows) << c.name;
        EXPECT_EQ(panel->_content->activeSelf(), c.shows) << c.name;
        if (c.shows) {
            EXPECT_EQ(engine::Time::timeScale(), 0.0f) << c.name;
            // The network comes back for one frame so that the panel closes and the next row does
            // not start with it already up.
            engine::Application::set_internetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
            h.RunFrames(1);
        }
    }
}

TEST_F(NoInternetFixture, ANetworkReturningHidesItWithinAFrameAndStartsTheMediationSdk) {
    // The consent question is still unanswered, so the single initialize call counted at the end
    // must come after this point.
    ASSERT_FALSE(max().IsInitialized());
    SetRemote(R::offline_play_on_off, true);
    engine::Application::set_internetReachability(NetworkReachability::NotReachable);
    h.RunFrames(1);
    ASSERT_TRUE(panel->IsShow());
    const char* dir = std::getenv("MERROW_SHOTS");
    // Find returns null when nothing is rendered, so the picture needs both the folder and a live
    // render system.
    if (dir && engine::RenderSystem::Find()) {
        h.RunFrames(1);
        engine::RenderSystem::Find()->SaveScreenshot(std::string(dir) + "/no_internet.png");
    }
    // The switch going off does not hide it; frozen time does not stop the watch.
    SetRemote(R::offline_play_on_off, false);
    h.RunFor(2.0f);
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The switch is still off at this point, so hiding depends on the network alone; one frame is
    // enough to close the panel and set time running again.
    engine::Application::set_internetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    h.RunFrames(1);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(max().initializeCalls(), 1);
}

TEST_F(NoInternetFixture, TheButtonOpensTheWifiSettingsAndABridgeFailureIsOnlyLogged) {
    SetRemote(R::offline_play_on_off, true);
    engine::Application::set_internetReachability(NetworkReachability::NotReachable);
    h.RunFrames(1);
    panel->_btnOk->Press();
    EXPECT_EQ(Bridge().startedActivities(), (std::vector<std::string>{"android.settings.WIFI_SETTINGS"}));
    // Makes the bridge throw on this one call. The recorded list stays at one entry, so the failed
    // start is not added to it, and the panel stays up because the network is still missing.
    sdk::ServicesSettings::Current().throwOn.insert("Activity.startActivity");
    EXPECT_NO_THROW(panel->_btnOk->Press());
    EXPECT_EQ(Bridge().startedActivities().size(), 1u);
    EXPECT_TRUE(panel->IsShow());
}

namespace {
struct FlashFixture : ::testing::Test {
    engine::testing::Harness h;
    FlashlightController* torch = nullptr;
    DataManager* data = nullptr;
    void SetUp() override {
        FastSettings();
        StartServices(h, 5);
        // Cleared before the controller exists, so that a true value in the first test can only
        // come from the controller's start.
        Static::IsInGame = false;
        data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        torch = engine::GameObject::Create("Flashlight")->AddComponent<FlashlightController>();
        // Gives the new components a frame to run their start code.
        h.RunFrames(1);
    }
    void TearDown() override { Static::IsInGame = false; }
    // Each toggle flips the torch, so from a dark start an even count means dark. One full blink
    // adds two: on, then off.
    int Toggles() {
        int n = 0;
        for (auto& c : Bridge().Calls())
            if (c.target == FlashlightController::PluginClass && c.method == "toggleFlashlight") ++n;
        return n;
    }
};
}  // namespace

TEST_F(FlashFixture, StartMarksTheGameAndTheSettingGuardsOnlyTurningOn) {
    EXPECT_TRUE(Static::IsInGame);
    // The setting is still at its default, which allows the torch to go on.
    torch->ToggleFlashlight();
    EXPECT_TRUE(torch->IsFlashLightOn());
    EXPECT_TRUE(Bridge().torchOn());
    h.RunFrames(1);
    EXPECT_TRUE(engine::FindObjectOfType<sdk::TorchIndicator>()->Shown());
    data->SaveData().IsFlash = false;
    torch->ToggleFlashlight();  // an on torch can always go off
    EXPECT_FALSE(Bridge().torchOn());
    h.RunFrames(1);
    EXPECT_FALSE(engine::FindObjectOfType<sdk::TorchIndicator>()->Shown());
    // The torch is off and the setting forbids it, so neither the toggle nor the blink reaches the
    // plugin. The count stays at 2, from the earlier on and off.
    torch->ToggleFlashlight();
    torch->ShowFlashLightMsg();
    h.RunFor(0.3f);
    EXPECT_EQ(Toggles(), 2);
    EXPECT_FALSE(Bridge().torchOn());
}

TEST_F(FlashFixture, ABlinkIsOnForATenthOfASecondAndStoppingMidBlinkEndsDark) {
    torch->ShowFlashLightMsg();
    EXPECT_TRUE(Bridge().torchOn());
    // Long enough to pass the tenth of a second the blink stays lit, so both of its toggles have
    // been sent.
    h.RunFor(0.2f);
    EXPECT_FALSE(Bridge().torchOn());
    EXPECT_EQ(Toggles(), 2);

    torch->ShowFlashLightMsg();
    // One frame leaves the blink in its lit part, so the stop itself must send the toggle that
    // darkens the torch. That makes 2 + 2 = 4; a blink still running would send a fifth and light
    // it again.
    h.RunFrames(1);
    torch->StopFlashLight();
    EXPECT_FALSE(Bridge().torchOn());
    EXPECT_FALSE(torch->IsFlashLightOn());
    h.RunFor(0.3f);
    EXPECT_FALSE(Bridge().torchOn());  // the stopped blink does not come back
    EXPECT_EQ(Toggles(), 4);

    // A plugin that throws is logged; the controller's state stays as it was.
    sdk::ServicesSettings::Current().throwOn.insert("Bridge.toggleFlashlight");
    EXPECT_NO_THROW(torch->ToggleFlashlight());
    // The state may change only after the plugin call succeeds; otherwise the next toggle would be
    // taken for switching off a torch that never lit.
    EXPECT_FALSE(torch->IsFlashLightOn());
}
