#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// Deactivates its own object when it starts.
class DeActiveOnStart : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("DeActiveOnStart")

protected:
    void Start() override { gameObject()->SetActive(false); }
};
