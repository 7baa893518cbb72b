/*
 * Reports a loss to the play manager, at once or through a coroutine.
 */
#include "hub/SceneKits/GameOverInvoker.h"

#include "engine/async/Awaitables.h"
#include "framework/Manager/GamePlayManager.h"

namespace Varnel {

void GameOverInvoker::InvokeLose() {
    if (auto* gm = GamePlayManager::I()) gm->GameOver();
}

void GameOverInvoker::InvokeLose(float delay) { StartCoroutine(IE_InvokeLose(delay)); }

engine::Routine GameOverInvoker::IE_InvokeLose(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The manager is looked up after the wait, not when the delay was requested.
    InvokeLose();
}

}  // namespace Varnel
