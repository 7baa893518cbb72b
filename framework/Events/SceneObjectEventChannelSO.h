#pragma once
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/events/Multicast.h"

// A channel carrying a scene object; a plain data asset without a description.
class SceneObjectEventChannelSO : public engine::Asset {
public:
    ENGINE_TYPE_NAME("SceneObjectEventChannelSO")
    engine::Multicast<engine::GameObject*> OnEventRaised;

    void RaiseEvent(engine::GameObject* value) {
        if (OnEventRaised) OnEventRaised.Raise(value);
    }
};
