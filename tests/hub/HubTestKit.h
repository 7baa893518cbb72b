#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/Events/ChannelNames.h"
#include "framework/Manager/GamePlayManager.h"
#include "hub/Core/GameController.h"
#include "hub/Core/LevelController.h"
#include "hub/Services/HubServices.h"

// Services that record what the hub asks of them.
class RecordingServices : public IHubServices {
public:
    struct Event {
        std::string name, param, value;
        // Lets a test compare a whole list of events with one EXPECT_EQ.
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
    std::vector<std::string> interstitials;
    std::vector<std::string> rewardedPlacements;
    // Rewards are kept, not run. A test calls one to play an ad watched to the end, or clears the
    // list for an ad closed early.
    std::vector<std::function<void()>> rewards;
    std::vector<std::string>* log = nullptr;  // a shared order log, when given
    bool rateShowing = false;
    int rateChecks = 0;
    nlohmann::json remote37 = nullptr;
    std::vector<bool> aoaFlags;  // the app-open permission on return to the game, in order
    int mrecIgnoreCheckShows = 0, mrecHides = 0;

    void LogEvent(const std::string& n, const std::string& p, const std::string& v) override {
        events.push_back({n, p, v});
        // Only the name goes into the shared log, as in "event:Game_Start"; the parameter and
        // value stay in events.
        if (log) log->push_back("event:" + n);
    }
    void ShowInterstitial(std::function<void()> done, const std::string& placement, bool) override {
        interstitials.push_back(placement);
        // The callback runs before this method returns, so whatever the caller does after the ad
        // has happened by the time the test looks. An empty callback is allowed.
        if (done) done();
    }
    void ShowRewarded(std::function<void()> onReward, const std::string& placement) override {
        rewardedPlacements.push_back(placement);
        rewards.push_back(std::move(onReward));
    }
    void CheckShowRate() override { ++rateChecks; }
    bool IsRateShowing() override { return rateShowing; }
    // Every key but 37 is answered with a null JSON value, and so is 37 until a test fills
    // remote37.
    nlohmann::json GetRemoteValue(int key) override { return key == 37 ? remote37 : nlohmann::json(); }
    void SetIsCanShowAOAWhenBackToGame(bool v) override { aoaFlags.push_back(v); }
    void ShowMRECIgnoreCheck() override { ++mrecIgnoreCheckShows; }
    void HideMREC() override { ++mrecHides; }

    // An empty value matches any event of that name, so this cannot check that a value was empty;
    // look at events for that.
    bool Logged(const std::string& name, const std::string& value = "") const {
        for (auto& e : events)
            if (e.name == name && (value.empty() || e.value == value)) return true;
        return false;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& e : events) n += e.name == name;
        return n;
    }
};

// Installs recording services for one test.
struct ServicesScope {
    RecordingServices services;
    // The member services is built before this body runs, so the installed pointer refers to a
    // finished object.
    ServicesScope() { HubServices::Install(&services); }
    // The body runs before services is destroyed, so the pointer is withdrawn while the object
    // still exists.
    ~ServicesScope() { HubServices::Install(nullptr); }
};

// A level controller that writes every call into a log.
class LoggingLevel : public LevelController {
public:
    ENGINE_TYPE_NAME("Tests.LoggingLevel")
    std::vector<std::string>* log = nullptr;
    void OnGameLoad() override { Note("load"); }
    void OnGameRevive() override { Note("revive"); }
    void OnGameReload() override { Note("reload"); }
    void OnGameStart() override { Note("start"); }
    void OnGameWin() override { Note("win"); }
    void OnGameLose() override { Note("lose"); }
    void OnGameQuit() override { Note("quit"); }

private:
    void Note(const char* s) {
        // Without a log the call is dropped, so the level can be used in scenes that do not check
        // the order.
        if (log) log->push_back(s);
    }
};

// A game-state manager wired to the framework's channels, in a scene of its own.
inline GamePlayManager* MakeGamePlayManager(engine::Scene& scene) {
    using engine::GetAsset;
    // The channels must be the ones MakeGameController uses. A channel fetched here under another
    // name would leave the controller deaf to that event without any error.
    return scene.CreateGameObject("GamePlayManager")->AddComponent<GamePlayManager>([](GamePlayManager& g) {
        g._onLoadGamePlay = GetAsset<LoadEventChannelSO>(ChannelNames::LoadGameplay);
        g._onGameReady = GetAsset<VoidEventChannelSO>(ChannelNames::SceneReady);
        g._onModeChanged = GetAsset<IntEventChannelSO>(ChannelNames::ModeChanged);
        g._onGamePaused = GetAsset<BoolEventChannelSO>(ChannelNames::GamePaused);
        g._onWebCamDisabled = GetAsset<BoolEventChannelSO>(ChannelNames::WebCamDisabled);
        g._onGameLoad = GetAsset<VoidEventChannelSO>(ChannelNames::GameLoad);
        g._onGameStart = GetAsset<VoidEventChannelSO>(ChannelNames::GameStart);
        g._onGameWin = GetAsset<VoidEventChannelSO>(ChannelNames::GameWin);
        g._onGameLose = GetAsset<VoidEventChannelSO>(ChannelNames::GameLose);
        g._onGameRevive = GetAsset<VoidEventChannelSO>(ChannelNames::GameRevive);
        g._onGameReload = GetAsset<VoidEventChannelSO>(ChannelNames::GameReload);
        g._onGameQuit = GetAsset<VoidEventChannelSO>(ChannelNames::GameQuit);
    });
}

// A game controller wired to the same channels.
inline GameController* MakeGameController(engine::Scene& scene, std::function<void(GameController&)> extra = {}) {
    using engine::GetAsset;
    return scene.CreateGameObject("GameController")->AddComponent<GameController>([&](GameController& c) {
        c._onGameLoad = GetAsset<VoidEventChannelSO>(ChannelNames::GameLoad);
        c._onGameStart = GetAsset<VoidEventChannelSO>(ChannelNames::GameStart);
        c._onGameWin = GetAsset<VoidEventChannelSO>(ChannelNames::GameWin);
        c._onGameLose = GetAsset<VoidEventChannelSO>(ChannelNames::GameLose);
        c._onGameRevive = GetAsset<VoidEventChannelSO>(ChannelNames::GameRevive);
        c._onGameReload = GetAsset<VoidEventChannelSO>(ChannelNames::GameReload);
        c._onGameQuit = GetAsset<VoidEventChannelSO>(ChannelNames::GameQuit);
        c._onGamePaused = GetAsset<BoolEventChannelSO>(ChannelNames::GamePaused);
        // The same channel that the manager holds as _onWebCamDisabled.
        c._onWebCamChanged = GetAsset<BoolEventChannelSO>(ChannelNames::WebCamDisabled);
        // Runs last, so a test can add to the wiring above or replace it. The check is needed
        // because calling an empty std::function throws.
        if (extra) extra(c);
    });
}
