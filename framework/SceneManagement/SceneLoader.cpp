/*
 * Turns load requests from two channels into one chain of routines. LoadGame and LoadMenu check
 * the scene and hand a Request to Serve, which starts IE_Serve or parks the request while
 * _isLoading is set. IE_Serve covers the screen, settles the gameplay managers and unloads the old
 * scene, then IE_LoadNewScene loads up to the gate and IE_Complete activates and uncovers. The
 * steps share _sceneToLoad, the two show flags and the operation handle, so only one chain may run
 * at a time; ServeWaiting ends a chain and starts the next.
 */
#include "framework/SceneManagement/SceneLoader.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "framework/BaseClasses/ServiceHooks.h"
#include "framework/Manager/Static.h"

void SceneLoader::OnEnable() {
    if (_loadGamePlay) _loadGamePlay->OnLoadingRequested.Add(this, &SceneLoader::LoadGame);
    if (_loadMenu) _loadMenu->OnLoadingRequested.Add(this, &SceneLoader::LoadMenu);
}

void SceneLoader::OnDisable() {
    if (_loadGamePlay) _loadGamePlay->OnLoadingRequested.Remove(this, &SceneLoader::LoadGame);
    if (_loadMenu) _loadMenu->OnLoadingRequested.Remove(this, &SceneLoader::LoadMenu);
    // Routines stop with the object; a later enabling starts afresh.
    _isLoading = false;
    // A request parked before the disabling is dropped, not served on the next enabling.
    _waiting.reset();
}

bool SceneLoader::Acceptable(GameSceneSO* scene) const {
    if (!scene) {
        engine::Debug::LogWarning("A scene load was requested without a scene; nothing is loaded");
        return false;
    }
    // Checked before the request is queued, so a bad name neither covers the screen nor replaces a
    // good request that is waiting.
    if (!engine::SceneManager::IsRegistered(scene->sceneReference)) {
        engine::Debug::LogWarning("The scene '" + scene->sceneReference + "' is not in the build; nothing is loaded");
        return false;
    }
    return true;
}

void SceneLoader::LoadGame(GameSceneSO* locationToLoad, bool showLoadingScreen, bool showFade) {
    if (!Acceptable(locationToLoad)) return;
    Serve(Request{Kind::Game, locationToLoad, showLoadingScreen, showFade});
}

void SceneLoader::LoadMenu(GameSceneSO* menuToLoad, bool showLoadingScreen, bool showFade) {
    if (!Acceptable(menuToLoad)) return;
    Serve(Request{Kind::Menu, menuToLoad, showLoadingScreen, showFade});
}

void SceneLoader::Serve(const Request& r) {
    if (_isLoading) {
        // There is one waiting slot: if B and then C arrive while A loads, C overwrites B and B is
        // never loaded.
        _waiting = r;
        return;
    }
    _isLoading = true;
    StartCoroutine(IE_Serve(r));
}

void SceneLoader::ServeWaiting() {
    // Cleared before Serve is called, which would otherwise park the request again instead of
    // starting it.
    _isLoading = false;
    if (!_waiting) return;
    Request next = *_waiting;
    _waiting.reset();
    if (next.scene) Serve(next);
}

bool SceneLoader::GameplayManagersLoaded() const {
    // Also false when no managers scene is wired, so IE_Serve tests the reference itself before
    // loading, while a true result means it can be dereferenced.
    return _gamecommonScene && engine::SceneManager::GetSceneByName(_gamecommonScene->sceneReference) != nullptr;
}

// The request is taken by value so that it lives in the routine's own frame; ServeWaiting passes a
// local that is gone once it returns.
engine::Routine SceneLoader::IE_Serve(Request r) {
    _sceneToLoad = r.scene;
    _showLoadingScreen = r.showLoadingScreen;
    _showFade = r.showFade;
    // The screen turns black (and the overlay shows) the moment the request is taken.
    CoverScreen();
    if (r.kind == Kind::Game) {
        if (!GameplayManagersLoaded() && _gamecommonScene) {
            _gameplayManagerLoadingOpHandle = _gamecommonScene->LoadSceneAsync();
            auto op = _gameplayManagerLoadingOpHandle;
            // The managers scene must be fully loaded before the gameplay scene starts loading; if
            // no operation came back, the load goes on without it.
            if (op) co_await engine::WaitUntil([raw = op.get()] { return raw->isDone; });
        }
    } else if (GameplayManagersLoaded()) {
        // A menu runs without the gameplay managers. This unload is started but not waited for.
        engine::SceneManager::UnloadSceneAsync(_gamecommonScene->sceneReference);
    }
    UnloadPreviousScene();
    co_await IE_LoadNewScene();
}

void SceneLoader::UnloadPreviousScene() {
    if (_currentlyLoadedScene) {
        // The scene may already have been unloaded elsewhere, so it is looked up by name first.
        if (engine::SceneManager::GetSceneByName(_currentlyLoadedScene->sceneReference))
            engine::SceneManager::UnloadSceneAsync(_currentlyLoadedScene->sceneReference);
    }
}

void SceneLoader::CoverScreen() {
    if (_showFade && _fadeChannelSO) _fadeChannelSO->FadeIn(0.0f);
    if (_showLoadingScreen && _toggleLoadingScreen) _toggleLoadingScreen->RaiseEvent(true);
}

engine::Routine SceneLoader::IE_LoadNewScene() {
    co_await engine::WaitForSeconds(kWaitBeforeLoad);
    _loadingOperationHandle = _sceneToLoad->LoadSceneAsync();
    auto op = _loadingOperationHandle;
    if (!op) {
        // Without this call _isLoading would stay set and later requests would only be parked.
        ServeWaiting();
        co_return;
    }
    // Holding back activation stops the load at 0.9, so the wait below tests progress; isDone
    // would not come true until IE_Complete allows activation.
    op->allowSceneActivation = false;
    co_await engine::WaitUntil([raw = op.get()] { return raw->progress >= 0.9f; });
    co_await IE_Complete();
}

engine::Routine SceneLoader::IE_Complete() {
    auto op = _loadingOperationHandle;
    // Recorded before activation, so CurrentlyLoadedScene() already names the new scene while it
    // is still coming up.
    _currentlyLoadedScene = _sceneToLoad;
    // _isFirstLoad turns true when the slow branch below is taken, so that branch runs at most
    // once per loader. Either static flag skips it without setting _isFirstLoad.
    if (_isFirstLoad || Static::IsColdStartup || Static::IsUseNewLoading) {
        op->allowSceneActivation = true;
        co_await engine::WaitUntil([raw = op.get()] { return raw->isDone; });
    } else {
        // The first load of a process that did not come through the loading scene.
        _isFirstLoad = true;
        auto* ads = ServiceHooks::Ads.Get();
        if (ads && ads->IsCanShowAOA() && ads->CountOpenGame() >= 2) {
            co_await engine::WaitForSeconds(5.0f);
            // The service is fetched again because it may have changed during the five-second
            // wait.
            if (auto* a = ServiceHooks::Ads.Get()) a->ShowAOA(true);
        } else {
            co_await engine::WaitForSeconds(1.0f);
        }
        // Fades to black before activation so the switch of scenes is not seen; the half-second
        // wait matches the fade.
        if (_fadeChannelSO) _fadeChannelSO->FadeIn(0.5f);
        co_await engine::WaitForSeconds(0.5f);
        op->allowSceneActivation = true;
        co_await engine::WaitUntil([raw = op.get()] { return raw->isDone; });
        if (_fadeChannelSO) _fadeChannelSO->FadeOut(kFadeOutDuration);
    }
    if (_showLoadingScreen) {
        // The overlay is removed under black: fade in for 0.25 s, wait as long, then hide it. The
        // fade-out below reveals the new scene.
        if (_fadeChannelSO) _fadeChannelSO->FadeIn(0.25f);
        co_await engine::WaitForSeconds(0.25f);
        if (_toggleLoadingScreen) _toggleLoadingScreen->RaiseEvent(false);
    }
    // The cover also goes away after the overlay, so an overlay-only load never stays black.
    if ((_showFade || _showLoadingScreen) && _fadeChannelSO) _fadeChannelSO->FadeOut(kFadeOutDuration);
    // Comes after the isDone waits because the scene is looked up by name among the loaded ones.
    // Scene ready is raised next, so listeners find the new scene active.
    SetActiveScene();
    StartGameplay();
    // Must stay last: it may start the next chain, which overwrites _sceneToLoad and the show
    // flags.
    ServeWaiting();
}

void SceneLoader::SetActiveScene() {
    if (engine::Scene* s = engine::SceneManager::GetSceneByName(_sceneToLoad->sceneReference))
        engine::SceneManager::SetActiveScene(s);
}

void SceneLoader::StartGameplay() {
    if (_onSceneReady) _onSceneReady->RaiseEvent();
}
