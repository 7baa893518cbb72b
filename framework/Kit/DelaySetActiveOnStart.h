#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// When it starts, activates _go after _delay seconds (game time).
class DelaySetActiveOnStart : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("DelaySetActiveOnStart")
    engine::Ref<engine::GameObject> _go;
    float _delay = 0.0f;

protected:
    void Start() override {
        Invoke("Activate", _delay, [this] {
            if (_go) _go->SetActive(true);
        });
    }
};
