/*
 * Looks up the animator in Awake and sets the trigger in Start, so the reference is ready by then;
 * an object without an animator is left alone.
 */
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// When it starts, sets one trigger of its animator.
class SetAnimatorTriggerOnStart : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("SetAnimatorTriggerOnStart")
    std::string _trigger;

protected:
    void Awake() override { _animator.Reset(GetComponent<engine::Animator>()); }
    void Start() override {
        if (_animator) _animator->SetTrigger(_trigger);
    }

private:
    engine::Ref<engine::Animator> _animator;
};
