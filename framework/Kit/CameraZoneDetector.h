#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "framework/Manager/Singleton.h"

// The orthographic camera's view, grown by _sizeExtend, as a zone that objects test their position against.
class CameraZoneDetector : public Singleton<CameraZoneDetector> {
public:
    ENGINE_TYPE_NAME("CameraZoneDetector")
    engine::Ref<engine::Camera> _camera;
    engine::Vector2 _sizeExtend{0, 0};

    engine::Vector2 CameraSize() const { return _cameraSize; }
    // Strictly inside the zone centred on the camera's current position.
    bool IsInBound(engine::Vector3 point) const;

protected:
    void OnCreate() override;

private:
    engine::Vector2 _cameraSize{0, 0};
};
