#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Audio/AudioCueSO.h"

namespace Varnel {

// Water: a splash where the player falls in, with its sound.
class WaterObj : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.WaterObj")
    static constexpr const char* kPlayerTag = "Player";

    engine::Ref<engine::ParticleSystem> eff;
    engine::Ref<AudioCueSO> audioCue;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Varnel
