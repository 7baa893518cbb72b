#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace Varnel {

// A zone that reacts to the player: a trigger contact or a collision with an
// object tagged playerTag calls Trigger with that object.
class Trigger2DPlayer : public engine::Behaviour {
public:
    std::string playerTag = "Player";

    // What adding the component in a scene builder runs: the zone's collider becomes a trigger.
    virtual void OnEditorReset();
    virtual void OnZoneEnter2D(engine::Collider2D* other);
    virtual void Trigger(engine::GameObject* goPlayer) = 0;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override { OnZoneEnter2D(other); }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace Varnel
