#pragma once
#include <memory>

#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "hub/VarnelLib/RangeFloat.h"

namespace Varnel {

// A fight's sound: the clip again and again, a random pause of game time between plays.
class SFXFightLoop : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.SFXFightLoop")
    bool playOnEnable = false;
    RangeFloat interval;
    engine::Ref<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> clip;

    void Play();
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    engine::Routine IE_Loop();
};

}  // namespace Varnel
