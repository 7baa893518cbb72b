/*
 * Plays the player's drop, landing and revive effects through one shared routine that takes pooled
 * objects and returns them after a fixed time. Of the three, the drop alone has a sound.
 */
#include "hub/SceneKits/PlayerEff.h"

#include "engine/core/GameObject.h"
#include "engine/async/Awaitables.h"
#include "framework/Audio/SoundManager.h"
#include "hub/SceneKits/TemplatePool.h"

namespace Varnel {

void PlayerEff::Play_Drop() { StartCoroutine(IE_Play(&dropVfx, dropSFX.get())); }
void PlayerEff::Play_Landed() { StartCoroutine(IE_Play(&landedVfx, nullptr)); }
void PlayerEff::Play_Revive() { StartCoroutine(IE_Play(&reviveVfx, nullptr)); }

engine::Routine PlayerEff::IE_Play(const engine::Prefab* vfx, AudioCueSO* sfx) {
    // Holds the cue by Ref across the frame wait, since the raw pointer would not show that it had
    // gone.
    engine::Ref<AudioCueSO> cue(sfx);
    co_await engine::NextFrame();
    if (cue)
        if (auto* sm = SoundManager::I()) sm->PlaySFX(cue.get());
    // The position is read after the wait, so the effect appears where the player is by then.
    engine::GameObject* go = TemplatePool::Spawn(*vfx, transform()->position(), engine::Quat::Euler(-90.0f, 0.0f, 0.0f));
    TemplatePool::Despawn(go, kEffectSeconds);
}

}  // namespace Varnel
