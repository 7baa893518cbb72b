#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Multicast.h"
#include "engine/physics3d/Collider.h"

// Raises OnTriggerWithPlayer when a collider of an object tagged "Player" enters its 3D trigger.
class CheckTriggerWithPlayer : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("CheckTriggerWithPlayer")
    engine::Multicast<> OnTriggerWithPlayer;

protected:
    void OnTriggerEnter(engine::Collider* other) override {
        if (other && other->gameObject()->CompareTag("Player")) OnTriggerWithPlayer.Raise();
    }
};
