#pragma once
#include "engine/assets/Prefab.h"
#include "framework/Audio/SoundEmitter.h"
#include "framework/Factory/FactorySO.h"

// Makes sound emitters from the emitter template ("template" is a keyword here).
class SoundEmitterFactorySO : public Stagor::Factory::FactorySO<SoundEmitter> {
public:
    ENGINE_TYPE_NAME("SoundEmitterFactorySO")
    engine::Prefab template_ = DefaultTemplate();

    SoundEmitter* Create() override;
    // An object with an audio source and an emitter.
    static engine::Prefab DefaultTemplate();
    // How many emitters this factory has made.
    int CreatedCount() const { return _created; }

private:
    int _created = 0;
};
