/*
 * Filters trigger contacts by null and tag before calling the subclass's Trigger, and makes the
 * object's collider a trigger on editor reset.
 */
#include "hub/SceneKits/Trigger3DPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"

namespace Varnel {

void Trigger3DPlayer::OnEditorReset() {
    if (auto* col = GetComponent<engine::Collider>()) col->set_isTrigger(true);
}

void Trigger3DPlayer::OnZoneEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag(playerTag)) Trigger(other->gameObject());
}

}  // namespace Varnel
