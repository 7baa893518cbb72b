/*
 * Gives 2D players a shared screen-bounds test and a win on touching the goal zone.
 */
#include "hub/SceneKits/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/render/Camera.h"
#include "framework/Manager/GamePlayManager.h"

namespace BasePlayer {

bool PlayerController::IsObjectOutOfScreen() {
    auto* cam = engine::Camera::main();
    if (!cam) return false;
    engine::Vector3 v = cam->WorldToViewportPoint(transform()->position());
    // The edges count as inside: x = 1.0 is still on screen, 1.01 is not. Just the object's
    // position is tested, not its size.
    return v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f;
}

void PlayerController::OnZoneEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kWinPointTag)) return;
    if (auto* gm = GamePlayManager::I()) gm->GameWin();
}

// Empty by default; derived players override it to react to collisions.
void PlayerController::OnContact2D(const engine::Collision2D&) {}

}  // namespace BasePlayer
