/*
 * Moves the one splash effect to an entering player before playing it, then plays the cue; a
 * missing effect does not stop the sound.
 */
#include "hub/SceneKits/WaterObj.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/Audio/SoundManager.h"

namespace Varnel {

void WaterObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag(kPlayerTag)) return;
    if (eff) {
        eff->transform()->set_position(other->transform()->position());
        eff->Play();
    }
    if (auto* sm = SoundManager::I()) sm->PlaySFX(audioCue.get());
}

}  // namespace Varnel
