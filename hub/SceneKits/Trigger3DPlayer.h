#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// A 3D zone that reacts to the player: a trigger contact with a collider tagged
// playerTag calls Trigger with its object.
class Trigger3DPlayer : public engine::Behaviour {
public:
    std::string playerTag = "Player";

    // What adding the component in a scene builder runs: the zone's collider becomes a trigger.
    virtual void OnEditorReset();
    virtual void OnZoneEnter(engine::Collider* other);
    virtual void Trigger(engine::GameObject* goPlayer) = 0;

protected:
    void OnTriggerEnter(engine::Collider* other) override { OnZoneEnter(other); }
};

}  // namespace Varnel
