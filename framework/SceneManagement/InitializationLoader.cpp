/*
 * Brings the app up in a fixed order: frame settings first, then the managers scene, and only
 * after that load is done the gameplay request and the unloading of this object's own scene.
 */
#include "framework/SceneManagement/InitializationLoader.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/Manager/Static.h"

void InitializationLoader::Start() {
    engine::Application::set_targetFrameRate(60);
    engine::Application::set_vSyncCount(0);
    Static::IsColdStartup = false;
    StartCoroutine(IE_Start());
}

engine::Routine InitializationLoader::IE_Start() {
    if (!_managersScene) co_return;
    auto op = _managersScene->LoadSceneAsync();
    // Without a load operation the routine ends here: no request is raised and this scene stays
    // loaded.
    if (!op) co_return;
    co_await engine::WaitUntil([raw = op.get()] { return raw->isDone; });
    if (_loadEventChannelSO) _loadEventChannelSO->RaiseEvent(_gamePlayScene.get(), true, false);
    engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}
