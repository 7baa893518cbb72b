#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"

// A button in the 3D world: pressing and releasing the pointer over its collider raises _event.
class Button3D : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Button3D")
    engine::WiredEvent<> _event;

protected:
    void Update() override;

private:
    bool IsPointerOver() const;
    bool _pressed = false;
};
