/*
 * Checks the GamePlayManager's state machine, its load, reload and quit paths, and its webcam and
 * mode settings. The fixture wires the manager to channels found by name and records what they
 * raise, in order, in two lists: load requests and names of other events. No scene is loaded here;
 * a test calls SceneReady to play the part of a finished load, and only then does the manager move
 * on. Many checks compare the whole recorded list, so tests clear it before the step they look at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/persist/SaveStore.h"
#include "engine/testing/Harness.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "framework/Manager/CommonSaveVariable.h"
#include "framework/Manager/GamePlayManager.h"
#include "framework/Manager/Static.h"

using namespace engine;

namespace {
// One load request as the channel delivered it, kept so that a test can check the target scene and
// both flags.
struct Request {
    GameSceneSO* scene;
    bool overlay, fade;
};

class FakeRemote : public IRemoteConfigControl {
public:
    nlohmann::json value;
    // Answers a single key; other keys get a null value, as if they were not set.
    nlohmann::json GetValue(int key) override { return key == 40 ? value : nlohmann::json(); }
};

class GamePlayManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This flag is static and would carry over from an earlier test, so it is set before the
        // manager is created.
        Static::IsAutoWebcam = true;
        hub = GetAsset<GameplaySO>("Hub");
        hub->sceneReference = "Hub";
        gameA = MakeGame("A", true);
        gameB = MakeGame("B", false);
        // The recorders are added before the manager exists. Handlers run in the order they were
        // added, so "ready" is noted ahead of what the manager raises in answer to it.
        GetAsset<LoadEventChannelSO>("load")->OnLoadingRequested.Add(
            [this](GameSceneSO* s, bool o, bool f) { requests.push_back({s, o, f}); });
        for (const char* n : {"load", "start", "win", "lose", "revive", "reload", "quit", "coin", "ready"})
            if (std::string(n) != "load")
                GetAsset<VoidEventChannelSO>(n)->OnEventRaised.Add([this, n] { raised.push_back(n); });
        // The value is part of the recorded name, so a pause and a resume can be told apart.
        GetAsset<BoolEventChannelSO>("paused")->OnEventRaised.Add(
            [this](bool p) { raised.push_back(p ? "paused:true" : "paused:false"); });
        GetAsset<BoolEventChannelSO>("webcamOff")->OnEventRaised.Add(
            [this](bool off) { raised.push_back(off ? "webcamOff:true" : "webcamOff:false"); });
        gpm = GameObject::Create("gpm")->AddComponent<GamePlayManager>([](GamePlayManager& g) {
            g._onLoadGamePlay = GetAsset<LoadEventChannelSO>("load");
            g._gameplaySceneSO = GetAsset<GameplaySO>("Hub");
            g._onGameReady = GetAsset<VoidEventChannelSO>("ready");
            g._onModeChanged = GetAsset<IntEventChannelSO>("mode");
            g._onGamePaused = GetAsset<BoolEventChannelSO>("paused");
            g._onWebCamDisabled = GetAsset<BoolEventChannelSO>("webcamOff");
            g._onGameLoad = GetAsset<VoidEventChannelSO>("gameLoad");
            g._onGameStart = GetAsset<VoidEventChannelSO>("start");
            g._onGameWin = GetAsset<VoidEventChannelSO>("win");
            g._onGameLose = GetAsset<VoidEventChannelSO>("lose");
            g._onGameRevive = GetAsset<VoidEventChannelSO>("revive");
            g._onGameReload = GetAsset<VoidEventChannelSO>("reload");
            g._onGameQuit = GetAsset<VoidEventChannelSO>("quit");
            g._onChangeCoin = GetAsset<VoidEventChannelSO>("coin");
        });
        GetAsset<VoidEventChannelSO>("gameLoad")->OnEventRaised.Add([this] { raised.push_back("gameLoad"); });
    }
    // Makes a game whose scene asset carries the game's name plus "Scene", so each game leads to a
    // scene of its own.
    MiniGameSO* MakeGame(const std::string& name, bool webcam) {
        auto* g = GetAsset<MiniGameSO>(name);
        g->gameName = name;
        g->containWebCam = webcam;
        auto* scene = GetAsset<GameplaySO>(name + "Scene");
        scene->sceneReference = name + "Scene";
        g->sceneData = scene;
        return g;
    }
    void SceneReady() { GetAsset<VoidEventChannelSO>("ready")->RaiseEvent(); }
    // Puts the manager in a state directly, without going through the calls that normally lead
    // there.
    void Drive(TypeStateGame s) { gpm->SetStateGame(s); }

    engine::testing::Harness h;
    GameplaySO* hub = nullptr;
    MiniGameSO *gameA = nullptr, *gameB = nullptr;
    GamePlayManager* gpm = nullptr;
    std::vector<Request> requests;
    std::vector<std::string> raised;
};
}  // namespace

// Each row gives the starting state, the call, the state expected after it and the one event it
// may raise. In a wrong state the call must change nothing: a win in the Lobby stays in the Lobby
// and raises no event.
TEST_F(GamePlayManagerTest, OutcomeAndPauseCallsActOnlyInTheirStates) {
    struct Case {
        TypeStateGame from;
        void (GamePlayManager::*op)();
        TypeStateGame to;
        const char* channel;  // nullptr: nothing raised
    } cases[] = {
        {TypeStateGame::Playing, &GamePlayManager::GameWin, TypeStateGame::GameWin, "win"},
        {TypeStateGame::Lobby, &GamePlayManager::GameWin, TypeStateGame::Lobby, nullptr},
        {TypeStateGame::GameOver, &GamePlayManager::GameWin, TypeStateGame::GameOver, nullptr},
        {TypeStateGame::Pause, &GamePlayManager::GameWin, TypeStateGame::Pause, nullptr},
        {TypeStateGame::Playing, &GamePlayManager::GameOver, TypeStateGame::GameOver, "lose"},
        {TypeStateGame::GameWin, &GamePlayManager::GameOver, TypeStateGame::GameWin, nullptr},
        {TypeStateGame::Playing, &GamePlayManager::PauseGame, TypeStateGame::Pause, "paused:true"},
        {TypeStateGame::Lobby, &GamePlayManager::PauseGame, TypeStateGame::Lobby, nullptr},
        {TypeStateGame::Pause, &GamePlayManager::ResumeGame, TypeStateGame::Playing, "paused:false"},
        {TypeStateGame::Playing, &GamePlayManager::ResumeGame, TypeStateGame::Playing, nullptr},
        {TypeStateGame::GameOver, &GamePlayManager::Revive, TypeStateGame::Playing, "revive"},
        {TypeStateGame::None, &GamePlayManager::StartGame, TypeStateGame::Playing, "start"},
    };
    for (auto& c : cases) {
        // The cases share one manager. The list is cleared before the state is set, so the
        // comparison also shows that setting the state raises nothing.
        raised.clear();
        Drive(c.from);
        (gpm->*c.op)();
        EXPECT_EQ(gpm->StateGame(), c.to) << static_cast<int>(c.from);
        if (c.channel) {
            EXPECT_EQ(raised, (std::vector<std::string>{c.channel}));
        } else {
            EXPECT_TRUE(raised.empty());
        }
    }
}

// The state has to change before the event is raised. Here the listener revives from inside the
// lose event; if GameOver were set after raising, it would overwrite Playing.
TEST_F(GamePlayManagerTest, ListenerCallingBackSeesTheNewState) {
    TypeStateGame seen = TypeStateGame::None;
    GetAsset<VoidEventChannelSO>("lose")->OnEventRaised.Add([&] {
        seen = gpm->StateGame();
        gpm->Revive();
    });
    gpm->StartGame();
    gpm->GameOver();
    EXPECT_EQ(seen, TypeStateGame::GameOver);
    EXPECT_EQ(gpm->StateGame(), TypeStateGame::Playing);
    // The revive has used up the chance.
    EXPECT_FALSE(gpm->IscanRevive);
}

TEST_F(GamePlayManagerTest, LoadReloadAndQuitRoadThroughSceneReady) {
    gpm->LoadGame(gameA);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].scene, gameA->sceneData.get());
    EXPECT_FALSE(requests[0].overlay);
    EXPECT_TRUE(requests[0].fade);
    EXPECT_EQ(CommonSaveVariable::NameMinigameJustPlay(), "A");
    // Asking for a load does not touch the state; it changes to Lobby when the scene reports
    // ready.
    EXPECT_EQ(gpm->StateGame(), TypeStateGame::None);

    raised.clear();
    SceneReady();
    EXPECT_EQ(gpm->StateGame(), TypeStateGame::Lobby);
    EXPECT_EQ(raised, (std::vector<std::string>{"ready", "gameLoad"}));

    raised.clear();
    // The reload sets a flag that turns the next scene-ready into "reload" in place of "gameLoad".
    gpm->ReloadGame();
    SceneReady();
    SceneReady();  // the reload flag is cleared by the first scene-ready
    EXPECT_EQ(raised, (std::vector<std::string>{"ready", "reload", "ready", "gameLoad"}));

    raised.clear();
    // Quitting with false stays with the current game: its own scene is requested again and the
    // menu flag is set, so "gameLoad" follows once the scene is ready.
    gpm->QuitGame(false);
    EXPECT_TRUE(gpm->IsBackToMenu);
    EXPECT_EQ(requests.back().scene, gameA->sceneData.get());
    SceneReady();
    EXPECT_EQ(raised, (std::vector<std::string>{"quit", "ready", "gameLoad"}));

    raised.clear();
    // Quitting with true leaves the game: the current game is cleared and the hub requested. With
    // no current game, scene-ready raises no "gameLoad".
    gpm->QuitGame(true);
    EXPECT_FALSE(gpm->IsBackToMenu);
    EXPECT_EQ(gpm->CurrentGame(), nullptr);
    EXPECT_EQ(requests.back().scene, hub);
    SceneReady();
    EXPECT_EQ(raised, (std::vector<std::string>{"quit", "ready"}));
}

TEST_F(GamePlayManagerTest, ReloadWithoutACurrentGameWarnsAndGoesToTheHub) {
    LogCapture log;
    // No game has been loaded yet, so there is no scene to reload and the hub serves as the
    // fallback.
    gpm->ReloadGame();
    EXPECT_TRUE(log.Contains("Current game scene is null!", LogLevel::Warning));
    EXPECT_EQ(requests.back().scene, hub);
}

TEST_F(GamePlayManagerTest, WebcamFlagFollowsTheFirstAutomaticLoadAndTheGames) {
    gpm->LoadGame(gameA);
    EXPECT_TRUE(gpm->IsWebCamEnabled);
    gpm->EnableWebCam(false);
    // The channel says whether the webcam is off, the reverse of the argument: enabling with false
    // raises true.
    EXPECT_EQ(raised.back(), "webcamOff:true");
    // The same game again, now with the flag turned off by hand: a later load must keep that
    // choice.
    gpm->LoadGame(gameA);
    EXPECT_FALSE(gpm->IsWebCamEnabled);  // the first automatic load happens once
    // Turned on first, so that the false after loading the second game comes from that game.
    gpm->EnableWebCam(true);
    gpm->LoadGame(gameB);
    EXPECT_FALSE(gpm->IsWebCamEnabled);  // a game without a webcam turns it off
}

TEST_F(GamePlayManagerTest, RemoteWebcamSwitchIsReadWhenCreated) {
    LogCapture log;
    FakeRemote remote;
    auto* owner = GameObject::Create("services");
    ServiceHooks::RemoteConfig.Set(&remote, owner);
    struct Case {
        nlohmann::json value;
        bool expected;
        bool failed;
    } cases[] = {{false, false, false}, {true, true, false}, {"yes", true, true}, {nullptr, true, true}};
    for (auto& c : cases) {
        // Set again for each case, as the false read in the first would otherwise remain for the
        // failing ones.
        Static::IsAutoWebcam = true;
        remote.value = c.value;
        log.Clear();
        GameObject::Create("other")->AddComponent<GamePlayManager>();  // a duplicate reads it too
        EXPECT_EQ(Static::IsAutoWebcam, c.expected);
        EXPECT_EQ(log.Contains("Get values failed", LogLevel::Info), c.failed);
    }
    // The hook holds a pointer to the local remote object. Destroying its owner clears the hook
    // before that object goes out of scope.
    DestroyImmediate(owner);
    EXPECT_EQ(ServiceHooks::RemoteConfig.Get(), nullptr);
}

TEST_F(GamePlayManagerTest, ModeIsKeptAndAnnounced) {
    // Starts at -1, which is neither the default mode 0 nor the selected 2, so a missing
    // announcement shows.
    int mode = -1;
    GetAsset<IntEventChannelSO>("mode")->OnEventRaised.Add([&](int m) { mode = m; });
    EXPECT_EQ(gpm->CurrentGameMode(), 0);
    gpm->SelectGameMode(2);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(gpm->CurrentGameMode(), 2);
}
