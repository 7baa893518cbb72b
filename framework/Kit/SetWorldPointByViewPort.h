#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// When it starts, moves its object to the main camera's world point of a viewport point, at z 0.
class SetWorldPointByViewPort : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("SetWorldPointByViewPort")
    engine::Vector2 _viewPos{0.5f, 0.5f};

protected:
    void Start() override;
};
