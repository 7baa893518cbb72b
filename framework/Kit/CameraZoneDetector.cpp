/*
 * Computes the zone's size once on creation, then tests points around the camera's current
 * position.
 */
#include "framework/Kit/CameraZoneDetector.h"

#include <cmath>

#include "engine/core/Transform.h"

void CameraZoneDetector::OnCreate() {
    Singleton::OnCreate();
    if (engine::Camera* cam = _camera.get()) {
        // orthographicSize is half the height: 5 with aspect 2 gives 20 by 10 before _sizeExtend.
        float h = 2.0f * cam->orthographicSize;
        _cameraSize = engine::Vector2(h * cam->aspect(), h) + _sizeExtend;
    }
}

bool CameraZoneDetector::IsInBound(engine::Vector3 point) const {
    engine::Camera* cam = _camera.get();
    if (!cam) return false;
    engine::Vector3 c = cam->transform()->position();
    return std::abs(point.x - c.x) < _cameraSize.x * 0.5f && std::abs(point.y - c.y) < _cameraSize.y * 0.5f;
}
