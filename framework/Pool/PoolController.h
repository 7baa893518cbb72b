#pragma once
#include "engine/core/Ref.h"
#include "framework/Manager/Singleton.h"
#include "framework/Pool/TransformPoolSO.h"

// Keeps a pool of transforms under its own object, prewarmed with 100 members.
class PoolController : public Singleton<PoolController> {
public:
    ENGINE_TYPE_NAME("PoolController")
    engine::Ref<Stagor::Pool::TransformPoolSO> _poolUnit;
    Stagor::Pool::TransformPoolSO* PoolUnit() const { return _poolUnit.get(); }

protected:
    void Start() override {
        if (!_poolUnit) return;
        _poolUnit->SetParent(transform());
        _poolUnit->Prewarm(100);
    }
};
