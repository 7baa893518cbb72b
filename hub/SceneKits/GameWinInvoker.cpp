/*
 * Reports a win to the play manager, at once or through a coroutine.
 */
#include "hub/SceneKits/GameWinInvoker.h"

#include "engine/async/Awaitables.h"
#include "framework/Manager/GamePlayManager.h"

namespace Varnel {

void GameWinInvoker::InvokeWin() {
    if (auto* gm = GamePlayManager::I()) gm->GameWin();
}

// Even a delay of 0 goes through the coroutine and its wait.
void GameWinInvoker::InvokeWin(float delay) { StartCoroutine(IE_InvokeWin(delay)); }

engine::Routine GameWinInvoker::IE_InvokeWin(float delay) {
    co_await engine::WaitForSeconds(delay);
    InvokeWin();
}

}  // namespace Varnel
