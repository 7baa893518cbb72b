#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Varnel {

// The runner's camera: after each frame's updates it follows the target in
// height and depth, never sideways.
class CameraFollowerQuilloFoward : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.CameraFollowerQuilloFoward")
    bool autoRebuild = true;
    engine::Vector3 offset{0.0f};
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> body;

    void Follow();
    // What a change of the values in a scene builder runs.
    void OnValuesChanged() {
        if (autoRebuild && target) Follow();
    }

protected:
    void Awake() override {
        if (!body) body.Reset(transform());
    }
    void LateUpdate() override { Follow(); }
};

}  // namespace Varnel
