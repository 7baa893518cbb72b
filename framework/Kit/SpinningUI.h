/*
 * Turns the element a little each frame, scaled by frame time so the speed does not depend on
 * frame rate.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

// Spins its UI element about z at rotateSpeed degrees per second.
class SpinningUI : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("SpinningUI")
    float rotateSpeed = 200.0f;

protected:
    // The cast gives null for a plain transform, and Update then does nothing.
    void Start() override { rectComponent.Reset(dynamic_cast<engine::RectTransform*>(transform())); }
    void Update() override {
        if (rectComponent) rectComponent->Rotate(engine::Vector3(0, 0, rotateSpeed * engine::Time::deltaTime()));
    }

private:
    engine::Ref<engine::RectTransform> rectComponent;
};
