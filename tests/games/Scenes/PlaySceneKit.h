#pragma once
#include <functional>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "engine/testing/Harness.h"
#include "framework/Events/ChannelNames.h"
#include "framework/Manager/GamePlayManager.h"
#include "framework/Manager/MiniGameSO.h"
#include "hub/Panels/PanelGameLose.h"
#include "hub/Panels/PanelGameWin.h"
#include "hub/Panels/PanelGameplay.h"
#include "hub/Panels/PopupComplete.h"

// One mini-game scene played in the harness as the hub would open it: the
// game-state manager beside the game's own scene, the game loaded and the scene
// reported ready, so the game receives its load and plays through the panels.
class PlaySceneKit {
public:
    explicit PlaySceneKit(std::function<void(engine::Scene&)> build, std::string sceneName,
                          engine::testing::Harness::Options options = {})
        : h(options) {
        using engine::GetAsset;
        std::string name = "Tests.Play." + sceneName;
        engine::SceneManager::Register(name, [this, build](engine::Scene& s) {
            gm = s.CreateGameObject("GamePlayManager")->AddComponent<GamePlayManager>([](GamePlayManager& g) {
                g._onGameReady = GetAsset<VoidEventChannelSO>(ChannelNames::SceneReady);
                g._onGamePaused = GetAsset<BoolEventChannelSO>(ChannelNames::GamePaused);
                g._onGameLoad = GetAsset<VoidEventChannelSO>(ChannelNames::GameLoad);
                g._onGameStart = GetAsset<VoidEventChannelSO>(ChannelNames::GameStart);
                g._onGameWin = GetAsset<VoidEventChannelSO>(ChannelNames::GameWin);
                g._onGameLose = GetAsset<VoidEventChannelSO>(ChannelNames::GameLose);
                g._onGameRevive = GetAsset<VoidEventChannelSO>(ChannelNames::GameRevive);
                g._onGameReload = GetAsset<VoidEventChannelSO>(ChannelNames::GameReload);
                g._onGameQuit = GetAsset<VoidEventChannelSO>(ChannelNames::GameQuit);
            });
            build(s);
        });
        h.LoadScene(name);
        game = GetAsset<MiniGameSO>("Tests.Play.Game." + sceneName);
        game->gameName = sceneName;
        game->containWebCam = false;
        gm->LoadGame(game);
        GetAsset<VoidEventChannelSO>(ChannelNames::SceneReady)->RaiseEvent();
        h.RunFrames(2);
    }

    bool Playing() const { return gm->StateGame() == TypeStateGame::Playing; }
    template <class T>
    static T* Find() {
        return engine::FindObjectOfType<T>();
    }
    static bool Shown(PanelBase* panel) { return panel && panel->IsShow(); }
    static bool CompleteShown() {
        auto* popup = Find<MiniGames::PopupComplete>();
        return popup && popup->_view && popup->_view->activeSelf();
    }
    // A canvas point of the 1080 x 1920 layout (origin at the centre) as a screen point.
    static engine::Vector2 Screen(engine::Vector2 canvas) { return {540 + canvas.x, 960 + canvas.y}; }

    engine::testing::Harness h;
    GamePlayManager* gm = nullptr;
    MiniGameSO* game = nullptr;
};
