/*
 * Passes a scene-wired capture point and delay to the game controller, either at once or after
 * hiding the gameplay panel.
 */
#include "hub/SceneKits/CaptureInvoker.h"

#include "engine/async/Awaitables.h"
#include "hub/Core/GameController.h"
#include "hub/Panels/PanelGameplay.h"
#include "framework/UI/UIController.h"

namespace Varnel {

void CaptureInvoker::Capture() {
    if (auto* gc = GameController::I()) gc->Capture(capturePoint.get(), delay);
}

void CaptureInvoker::HideUIAndCapture() { StartCoroutine(IE_HideUIAndCapture()); }

engine::Routine CaptureInvoker::IE_HideUIAndCapture() {
    if (auto* ui = UIController::I()) ui->Hide<PanelGameplay>();
    // Gives the panel time to leave the screen before the capture is requested.
    co_await engine::WaitForSeconds(kHideUIDelay);
    Capture();
}

}  // namespace Varnel
