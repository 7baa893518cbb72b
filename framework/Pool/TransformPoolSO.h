#pragma once
#include "engine/core/Ref.h"
#include "framework/Factory/TransformFactorySO.h"
#include "framework/Pool/ComponentPoolSO.h"

namespace Stagor::Pool {

// A pool of transforms made by a TransformFactorySO.
class TransformPoolSO : public ComponentPoolSO<engine::Transform> {
public:
    ENGINE_TYPE_NAME("Stagor.Pool.TransformPoolSO")
    engine::Ref<Stagor::Factory::TransformFactorySO> _factory;

    Stagor::Factory::IFactory<engine::Transform>* Factory() const override { return _factory.get(); }
    // Only a TransformFactorySO is kept; anything else sets none.
    void SetFactory(Stagor::Factory::IFactory<engine::Transform>* f) override {
        _factory.Reset(dynamic_cast<Stagor::Factory::TransformFactorySO*>(f));
    }
};

}  // namespace Stagor::Pool
