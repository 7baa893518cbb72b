#pragma once
#include "engine/core/Behaviour.h"
#include "engine/events/WiredEvent.h"

// Raises an event when its position leaves or enters the camera zone, checked on even frames.
class InOutCameraZoneEvent : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("InOutCameraZoneEvent")
    engine::WiredEvent<> _onOutCameraZone;
    engine::WiredEvent<> _onInCameraZone;

    bool IsInCamZone() const { return _isInCamZone; }

protected:
    void Start() override;
    void Update() override;

private:
    void Init();
    bool _isInCamZone = false;
    bool _isInit = false;
};
