/*
 * Compares the object's position with the detector's bounds and invokes an event only when the
 * side changes, after one first event for the starting side.
 */
#include "framework/Kit/InOutCameraZoneEvent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/Kit/CameraZoneDetector.h"

void InOutCameraZoneEvent::Init() {
    auto* zone = CameraZoneDetector::I();
    if (!zone) return;
    _isInit = true;
    _isInCamZone = zone->IsInBound(transform()->position());
    if (_isInCamZone)
        _onInCameraZone.Invoke();
    else
        _onOutCameraZone.Invoke();
}

void InOutCameraZoneEvent::Start() { Init(); }

void InOutCameraZoneEvent::Update() {
    auto* zone = CameraZoneDetector::I();
    if (!zone) return;
    // Start finds no detector if it runs too early, so Update makes up the first report.
    if (!_isInit) Init();
    if (engine::Time::frameCount() % 2 != 0) return;
    bool in = zone->IsInBound(transform()->position());
    if (in == _isInCamZone) return;
    _isInCamZone = in;
    if (in)
        _onInCameraZone.Invoke();
    else
        _onOutCameraZone.Invoke();
}
