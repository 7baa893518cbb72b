/*
 * Starts the play through the manager, at once or through a coroutine.
 */
#include "hub/SceneKits/GameStartInvoker.h"

#include "engine/async/Awaitables.h"
#include "framework/Manager/GamePlayManager.h"

namespace Varnel {

void GameStartInvoker::InvokeStart() {
    if (auto* gm = GamePlayManager::I()) gm->StartGame();
}

void GameStartInvoker::InvokeStart(float delay) { StartCoroutine(IE_InvokeStart(delay)); }

engine::Routine GameStartInvoker::IE_InvokeStart(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Reuses the immediate overload, so a manager gone by then simply means no start.
    InvokeStart();
}

}  // namespace Varnel
