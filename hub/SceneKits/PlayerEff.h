#pragma once
#include "engine/assets/Prefab.h"
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioCueSO.h"

namespace Varnel {

// The player's drop, landing and revive effects: a pooled copy at the player for 3 s.
class PlayerEff : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.PlayerEff")
    static constexpr float kEffectSeconds = 3.0f;  // game time

    engine::Ref<AudioCueSO> dropSFX;
    engine::Prefab landedVfx, reviveVfx, dropVfx;

    void Play_Drop();
    void Play_Landed();
    void Play_Revive();

private:
    // One frame later: the sound (when given) and the effect copy.
    engine::Routine IE_Play(const engine::Prefab* vfx, AudioCueSO* sfx);
};

}  // namespace Varnel
