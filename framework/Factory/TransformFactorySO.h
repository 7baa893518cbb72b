#pragma once
#include "engine/assets/Prefab.h"
#include "engine/core/Transform.h"
#include "framework/Factory/FactorySO.h"

namespace Stagor::Factory {

// Makes copies of a template and hands out their transforms.
class TransformFactorySO : public FactorySO<engine::Transform> {
public:
    ENGINE_TYPE_NAME("Stagor.Factory.TransformFactorySO")
    engine::Prefab _template;

    engine::Transform* Create() override {
        if (!_template.valid()) return nullptr;
        return engine::Instantiate(_template)->transform();
    }
};

}  // namespace Stagor::Factory
