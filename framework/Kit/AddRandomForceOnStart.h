#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Rigidbody.h"

// When it starts, pushes its body once in a random direction between two bounds.
class AddRandomForceOnStart : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AddRandomForceOnStart")
    engine::Vector3 _dirRandom1{-1, -1, -1};
    engine::Vector3 _dirRandom2{1, 1, 1};
    float _forceValue = 1.0f;

protected:
    void Awake() override { _rigidbody.Reset(GetComponent<engine::Rigidbody>()); }
    void Start() override;

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
};
