/*
 * Hands a transform pointer to the channel's subscribers. The pointer is passed on unchecked, so a
 * handler must be ready for null.
 */
#pragma once
#include "engine/core/Transform.h"
#include "engine/events/Multicast.h"
#include "framework/Events/EventChannelBaseSO.h"

// A channel carrying a transform.
class TransformEventChannelSO : public EventChannelBaseSO {
public:
    ENGINE_TYPE_NAME("TransformEventChannelSO")
    engine::Multicast<engine::Transform*> OnEventRaised;

    void RaiseEvent(engine::Transform* value) {
        if (OnEventRaised) OnEventRaised.Raise(value);
    }
};
