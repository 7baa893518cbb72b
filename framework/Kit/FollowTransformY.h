#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Follows a target's height, keeping the offset it had 0.1 s after being enabled;
// x and z stay its own.
class FollowTransformY : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("FollowTransformY")
    engine::Ref<engine::Transform> _target;

    bool IsActive() const { return _isActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Vector3 _offset{0, 0, 0};
    bool _isActive = false;
};
