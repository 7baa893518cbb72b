#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// When it starts, destroys its own object after _timeDelay seconds (game time).
class DestroyByTime : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("DestroyByTime")
    float _timeDelay = 0.0f;

protected:
    void Start() override {
        Invoke("Destroy", _timeDelay, [this] { engine::Destroy(gameObject()); });
    }
};
