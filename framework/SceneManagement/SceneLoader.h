#pragma once
#include <optional>

#include "engine/async/Routine.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Events/BoolEventChannelSO.h"
#include "framework/Events/FadeChannelSO.h"
#include "framework/Events/LoadEventChannelSO.h"
#include "framework/Events/VoidEventChannelSO.h"
#include "framework/SceneManagement/GameSceneSO.h"

// Answers scene-load requests: keeps the gameplay-managers scene loaded beside the
// gameplay scenes, unloads the scene shown, loads the next one additively behind a
// black cover (and the loading overlay when asked), activates it once loading
// reaches the gate, uncovers the screen, makes it active and raises scene ready.
// One request is served at a time; a request that arrives meanwhile waits and is
// served next (the newest waiting request wins).
class SceneLoader : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("SceneLoader")
    engine::Ref<GameSceneSO> _gamecommonScene;
    engine::Ref<LoadEventChannelSO> _loadGamePlay;
    engine::Ref<LoadEventChannelSO> _loadMenu;
    engine::Ref<LoadEventChannelSO> _coldStartupLocation;
    engine::Ref<FadeChannelSO> _fadeChannelSO;
    engine::Ref<BoolEventChannelSO> _toggleLoadingScreen;
    engine::Ref<VoidEventChannelSO> _onSceneReady;

    void LoadGame(GameSceneSO* locationToLoad, bool showLoadingScreen, bool showFade);
    void LoadMenu(GameSceneSO* menuToLoad, bool showLoadingScreen, bool showFade);

    bool IsLoading() const { return _isLoading; }
    GameSceneSO* CurrentlyLoadedScene() const { return _currentlyLoadedScene.get(); }
    bool IsFirstLoad() const { return _isFirstLoad; }

    static constexpr float kWaitBeforeLoad = 0.25f;
    static constexpr float kFadeOutDuration = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Kind { Game, Menu };
    struct Request {
        Kind kind;
        engine::Ref<GameSceneSO> scene;
        bool showLoadingScreen, showFade;
    };

    // A request for no scene, or for a scene that has no builder, cannot be served.
    bool Acceptable(GameSceneSO* scene) const;
    void Serve(const Request& r);
    bool GameplayManagersLoaded() const;
    engine::Routine IE_Serve(Request r);
    engine::Routine IE_LoadNewScene();
    engine::Routine IE_Complete();
    void CoverScreen();
    void UnloadPreviousScene();
    void SetActiveScene();
    void StartGameplay();
    void ServeWaiting();

    engine::AsyncOperationPtr _loadingOperationHandle;
    engine::AsyncOperationPtr _gameplayManagerLoadingOpHandle;
    engine::Ref<GameSceneSO> _sceneToLoad;
    engine::Ref<GameSceneSO> _currentlyLoadedScene;
    bool _showLoadingScreen = false;
    bool _showFade = false;
    bool _isFirstLoad = false;
    bool _isLoading = false;
    std::optional<Request> _waiting;
};
