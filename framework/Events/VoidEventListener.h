#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "framework/Events/VoidEventChannelSO.h"

// Turns a void channel into the scene's wired event while enabled.
class VoidEventListener : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("VoidEventListener")
    bool debug = false;
    engine::Ref<VoidEventChannelSO> _channel;
    engine::WiredEvent<> OnEventRaised;

    void Respond();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
