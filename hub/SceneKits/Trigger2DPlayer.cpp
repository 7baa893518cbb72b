/*
 * Funnels trigger contacts and collisions into one Trigger call after a null check and a tag test,
 * so a subclass only has to supply the reaction.
 */
#include "hub/SceneKits/Trigger2DPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"

namespace Varnel {

void Trigger2DPlayer::OnEditorReset() {
    if (auto* col = GetComponent<engine::Collider2D>()) col->set_isTrigger(true);
}

// OnTriggerEnter2D forwards here, so an override changes trigger contacts but not collisions.
void Trigger2DPlayer::OnZoneEnter2D(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag(playerTag)) Trigger(other->gameObject());
}

void Trigger2DPlayer::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* go = collision.gameObject();
    if (go && go->CompareTag(playerTag)) Trigger(go);
}

}  // namespace Varnel
