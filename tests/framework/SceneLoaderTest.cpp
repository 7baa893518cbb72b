/*
 * Follows scene requests from the load channels through the loader: the screen is covered, the old
 * scene unloaded, the new one loaded and activated, the ready event raised and the cover faded
 * out. The fixture loads the persistent managers scene, which supplies the loader and the fade
 * manager, and records the active scene's name at each ready event. Further tests cover queued and
 * refused requests, the wait for the app-open ad, the loading overlay and the loading bar. Tests
 * step frame by frame or run until a ready count is reached, since a request finishes many frames
 * after it is raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "framework/Events/ChannelNames.h"
#include "framework/Manager/GlobalTaskController.h"
#include "framework/Manager/Static.h"
#include "framework/SceneManagement/FadeManager.h"
#include "framework/SceneManagement/FrameworkScenes.h"
#include "framework/SceneManagement/GameplaySO.h"
#include "framework/SceneManagement/LoadingScreenManager.h"
#include "framework/SceneManagement/SceneLoader.h"
#include "framework/SceneManagement/SceneNames.h"

using namespace engine;

namespace {
// Stands in for the ads service: its two answers decide whether an app-open ad is due, and each
// request is recorded with its game time so the wait before it can be measured.
class FakeAds : public IAdsManager {
public:
    bool canShow = true;
    int count = 2;
    std::vector<float> shownAt;
    bool IsCanShowAOA() override { return canShow; }
    int CountOpenGame() override { return count; }
    void ShowAOA(bool) override { shownAt.push_back(Time::time()); }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These flags are static and keep their value between tests, so each test sets them again.
        // With the first one true, a first load does not wait for the app-open ad.
        Static::IsUseNewLoading = true;
        Static::IsColdStartup = false;
        framework::RegisterScenes();
        for (const char* n : {"Tests.A", "Tests.B", "Tests.C"})
            SceneManager::Register(n, [](engine::Scene& s) { s.CreateGameObject("content"); });
        // The scenes must be registered before this load, and the lookups below find nothing until
        // it has run.
        h.LoadScene(SceneNames::PersistentManagers);
        loader = FindObjectOfType<SceneLoader>();
        fade = FindObjectOfType<FadeManager>();
        GetAsset<VoidEventChannelSO>(ChannelNames::SceneReady)->OnEventRaised.Add([this] {
            ++ready;
            // The name is taken at the moment of the event, so it also proves that the new scene
            // is already the active one when ready is raised.
            readyScenes.push_back(SceneManager::GetActiveScene()->name());
        });
    }
    void TearDown() override { ServiceHooks::Ads.Clear(); }

    GameplaySO* SceneSO(const char* name) {
        auto* so = GetAsset<GameplaySO>(name);
        // The asset's name doubles as its scene name, so a name that was never registered yields a
        // request that cannot be loaded.
        so->sceneReference = name;
        return so;
    }
    void Load(const char* name, bool overlay = false, bool fadeOn = true) {
        GetAsset<LoadEventChannelSO>(ChannelNames::LoadGameplay)->RaiseEvent(SceneSO(name), overlay, fadeOn);
    }
    bool Loaded(const char* name) { return SceneManager::GetSceneByName(name) != nullptr; }
    float Alpha() { return fade->CurrentColor().a; }

    engine::testing::Harness h;
    SceneLoader* loader = nullptr;
    FadeManager* fade = nullptr;
    int ready = 0;
    std::vector<std::string> readyScenes;
};
}  // namespace

TEST_F(SceneLoaderTest, RequestCoversAtOnceWaitsLoadsToTheGateActivatesAndUncoversFrameByFrame) {
    ASSERT_TRUE(loader && fade);
    float start = Time::time();
    Load("Tests.A");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);  // black in the frame of the request
    EXPECT_EQ(fade->CurrentColor().r, 0.0f);

    int frames = 0;
    float readyAt = -1;
    bool gameplayManagersFirst = false;
    // Bounded, so a load that never becomes ready fails the check below instead of hanging.
    while (ready == 0 && frames < 120) {
        h.RunFrames(1);
        ++frames;
        // Caught only if there is a frame with the gameplay managers in and the requested scene
        // not yet, which proves the order of the two loads.
        if (Loaded(SceneNames::GameplayManagers) && !Loaded("Tests.A")) gameplayManagersFirst = true;
        if (ready == 0) {
            EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "frame " << frames;
            // The scene may not be present before the minimum wait has passed, however quickly it
            // loads.
            EXPECT_FALSE(Loaded("Tests.A") && Time::time() - start < SceneLoader::kWaitBeforeLoad);
        } else {
            readyAt = Time::time() - start;
        }
    }
    ASSERT_EQ(ready, 1);
    EXPECT_TRUE(gameplayManagersFirst);
    EXPECT_EQ(readyScenes[0], "Tests.A");
    EXPECT_GE(readyAt, SceneLoader::kWaitBeforeLoad);
    // Allows six frames beyond the wait for loading and activation, so an extra delay anywhere in
    // the chain shows up.
    EXPECT_LE(readyAt, SceneLoader::kWaitBeforeLoad + 6 * h.frameSeconds());

    // The cover fades out over 0.5 s of game time after activation, steadily.
    float lastAlpha = Alpha();
    EXPECT_GT(lastAlpha, 0.9f);
    int fadeFrames = 0;
    while (Alpha() > 0.0f && fadeFrames < 60) {
        h.RunFrames(1);
        ++fadeFrames;
        // Strictly lower on each frame: a pause or a jump back to black during the fade fails
        // here.
        EXPECT_LT(Alpha(), lastAlpha);
        lastAlpha = Alpha();
    }
    // The duration is counted in whole frames, hence the tolerance of one and a half.
    EXPECT_NEAR(fadeFrames * h.frameSeconds(), SceneLoader::kFadeOutDuration, 1.5f * h.frameSeconds());
    // Long enough for a stray second activation to show itself as another ready event.
    h.RunFor(3.0f);
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(SceneLoaderTest, SecondRequestKeepsTheGameplayManagersAndUnloadsThePreviousScene) {
    Load("Tests.A");
    ASSERT_TRUE(h.RunUntil([&] { return ready == 1; }));
    Load("Tests.B");
    ASSERT_TRUE(h.RunUntil([&] { return ready == 2; }));
    EXPECT_FALSE(Loaded("Tests.A"));
    EXPECT_TRUE(Loaded("Tests.B"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Tests.B");
    // The gameplay managers scene brings one controller with it, so a second copy of the scene
    // would make this two.
    EXPECT_EQ(FindObjectsOfType<GlobalTaskController>().size(), 1u);

    // Reloading the scene shown gives a fresh copy of it.
    Ref<GameObject> before = SceneManager::GetSceneByName("Tests.B")->GetRootGameObjects()[0];
    Load("Tests.B");
    ASSERT_TRUE(h.RunUntil([&] { return ready == 3; }));
    // The reference turns false once its object is destroyed. The scene's name is the same before
    // and after, so only this shows that the old copy went.
    EXPECT_FALSE(before);
    EXPECT_TRUE(Loaded("Tests.B"));
}

TEST_F(SceneLoaderTest, RequestsArrivingDuringALoadWaitAndTheNewestIsServedNext) {
    Load("Tests.A");
    // Leaves the first load under way, so the next two requests have to wait. There is room for
    // one waiting request: C replaces B, which is never loaded.
    h.RunFrames(5);
    Load("Tests.B");
    Load("Tests.C");
    int maxShown = 0;
    for (int i = 0; i < 240; ++i) {
        h.RunFrames(1);
        // Counts the test scenes present in this frame. A maximum of 1 means the old scene is gone
        // before the next one appears.
        int shown = Loaded("Tests.A") + Loaded("Tests.B") + Loaded("Tests.C");
        maxShown = std::max(maxShown, shown);
    }
    EXPECT_EQ(readyScenes, (std::vector<std::string>{"Tests.A", "Tests.C"}));
    EXPECT_EQ(maxShown, 1);
    EXPECT_TRUE(Loaded("Tests.C"));
    EXPECT_FALSE(Loaded("Tests.B"));
}

TEST_F(SceneLoaderTest, MenuRequestUnloadsTheGameplayManagersAndTheNextGameplayRequestReloadsThem) {
    Load("Tests.A");
    ASSERT_TRUE(h.RunUntil([&] { return ready == 1; }));
    GetAsset<LoadEventChannelSO>(ChannelNames::LoadMenu)->RaiseEvent(SceneSO("Tests.B"), false, true);
    ASSERT_TRUE(h.RunUntil([&] { return ready == 2; }));
    // Unlike a gameplay request, a menu request also takes out the gameplay managers, so the next
    // gameplay request has to load them again before its scene.
    EXPECT_FALSE(Loaded(SceneNames::GameplayManagers));
    EXPECT_FALSE(Loaded("Tests.A"));
    Load("Tests.C");
    ASSERT_TRUE(h.RunUntil([&] { return ready == 3; }));
    EXPECT_TRUE(Loaded(SceneNames::GameplayManagers));
    EXPECT_FALSE(Loaded("Tests.B"));
}

TEST_F(SceneLoaderTest, RequestWithoutALoadableSceneIsRefusedWithAWarning) {
    LogCapture log;
    GetAsset<LoadEventChannelSO>(ChannelNames::LoadGameplay)->RaiseEvent(nullptr, false, true);
    Load("Tests.Missing");
    // One warning for the null scene and one for the unregistered name. Both are refused before
    // the cover goes up, so the screen stays clear and the loader is free for the valid request
    // below.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Load("Tests.A");
    EXPECT_TRUE(h.RunUntil([&] { return ready == 1; }));
}

TEST_F(SceneLoaderTest, FirstLoadOutsideTheLoadingSceneWaitsForTheAppOpenAdOnce) {
    struct Case {
        bool canShow;
        int count;
        float wait;  // game seconds before the cover goes black over 0.5 s
        // The ad is due only if it can be shown and the open count is at least 2. Otherwise the
        // wait is 1 s, whether the count or the permission is lacking.
        bool asks;
    } cases[] = {{true, 2, 5.0f, true}, {true, 1, 1.0f, false}, {false, 3, 1.0f, false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.count);
        // A new engine for each case, since the wait belongs to the first load and would not
        // happen again in the same one.
        engine::testing::Harness fresh;
        Static::IsUseNewLoading = false;
        FakeAds ads;
        ads.canShow = c.canShow;
        ads.count = c.count;
        fresh.LoadScene(SceneNames::PersistentManagers);
        ServiceHooks::Ads.Set(&ads, GameObject::Create("services"));
        int readyHere = 0;
        GetAsset<VoidEventChannelSO>(ChannelNames::SceneReady)->OnEventRaised.Add([&] { ++readyHere; });
        float start = Time::time();
        Load("Tests.A");
        ASSERT_TRUE(fresh.RunUntil([&] { return readyHere == 1; }, 10.0f));
        float took = Time::time() - start;
        // Adds up the 0.25 s before loading, the wait and the 0.5 s fade to black: 5.75 s with the
        // ad and 1.75 s without. The upper bound allows 0.15 s for the frames in between.
        EXPECT_GE(took, 0.25f + c.wait + 0.5f);
        EXPECT_LE(took, 0.25f + c.wait + 0.5f + 0.15f);
        ASSERT_EQ(ads.shownAt.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            // The ad is asked for when the 5 s wait ends, before the fade to black begins.
            EXPECT_NEAR(ads.shownAt[0] - start, 0.25f + 5.0f, 0.1f);
        }
        Load("Tests.B");
        // The 2 s limit is shorter than the 5 s wait, so a second load that waited for the ad
        // again would time out.
        ASSERT_TRUE(fresh.RunUntil([&] { return readyHere == 2; }, 2.0f));
        EXPECT_EQ(ads.shownAt.size(), c.asks ? 1u : 0u);  // never again
        ServiceHooks::Ads.Clear();
        // Put back because the flag is static and this body had switched it off.
        Static::IsUseNewLoading = true;
    }
}

TEST_F(SceneLoaderTest, OverlayLoadShowsTheOverlayAndNeverLeavesTheScreenBlack) {
    auto* loading = LoadingScreenManager::I();
    ASSERT_TRUE(loading);
    Load("Tests.A", true, false);
    EXPECT_TRUE(loading->IsShown());
    ASSERT_TRUE(h.RunUntil([&] { return ready == 1; }));
    EXPECT_FALSE(loading->IsShown());
    // Longer than the 0.5 s fade-out, so a cover that was raised despite the fade being off would
    // have had time to clear.
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(SceneLoaderTest, FadeRequestWithAColourStillFadesToBlack) {
    GetAsset<FadeChannelSO>(ChannelNames::Fade)->FadeIn(0.5f, Color::red());
    h.RunFor(0.6f);
    // The requested red is ignored: only the alpha follows the request, and the colour stays
    // black.
    EXPECT_EQ(fade->CurrentColor(), Color(0, 0, 0, 1));
}

TEST_F(SceneLoaderTest, LoadingBarFillsInOneOrSixSecondsOfRealTime) {
    auto* loading = LoadingScreenManager::I();
    FakeAds ads;
    auto* owner = GameObject::Create("services");
    ServiceHooks::Ads.Set(&ads, owner);
    std::vector<bool> onLoad;
    auto key = LoadingScreenManager::OnLoad.Add([&](bool b) { onLoad.push_back(b); });
    Time::set_timeScale(0);  // real time: the bar fills while the game is frozen
    // Two opens is where the bar switches from 1 s to 6 s, so these counts sit on either side of
    // that limit.
    for (int count : {1, 2}) {
        ads.count = count;
        float expected = count >= 2 ? 6.0f : 1.0f;
        loading->ToggleLoadingScreen(true);
        // On the second pass the bar is still full from the first, so this shows that toggling the
        // screen on resets it.
        EXPECT_FLOAT_EQ(loading->Progress(), 0.0f);
        // Stops 0.1 s short of the expected time and then runs to 0.05 s past it, which pins the
        // duration from both sides.
        h.RunFor(expected - 0.1f);
        EXPECT_LT(loading->Progress(), 1.0f);
        h.RunFor(0.15f);
        EXPECT_FLOAT_EQ(loading->Progress(), 1.0f);
    }
    // Filling the bar raises nothing by itself. The event comes from HideLoading, once and with
    // false.
    EXPECT_TRUE(onLoad.empty());
    loading->HideLoading();
    EXPECT_EQ(onLoad, std::vector<bool>{false});
    EXPECT_FALSE(loading->IsShown());
    Time::set_timeScale(1);
    // The listener writes to a local vector, so it is removed before that vector goes out of
    // scope.
    LoadingScreenManager::OnLoad.Remove(key);
}
