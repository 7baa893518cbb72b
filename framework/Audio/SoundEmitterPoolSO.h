#pragma once
#include "engine/core/Ref.h"
#include "framework/Audio/SoundEmitterFactorySO.h"
#include "framework/Pool/ComponentPoolSO.h"

// The pool of sound emitters.
class SoundEmitterPoolSO : public Stagor::Pool::ComponentPoolSO<SoundEmitter> {
public:
    ENGINE_TYPE_NAME("SoundEmitterPoolSO")
    engine::Ref<SoundEmitterFactorySO> _factory;

    Stagor::Factory::IFactory<SoundEmitter>* Factory() const override { return _factory.get(); }
    // Only a SoundEmitterFactorySO is kept; anything else sets none.
    void SetFactory(Stagor::Factory::IFactory<SoundEmitter>* f) override {
        _factory.Reset(dynamic_cast<SoundEmitterFactorySO*>(f));
    }
};
