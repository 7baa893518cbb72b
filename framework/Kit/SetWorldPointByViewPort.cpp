/*
 * Converts the point once, in Start, so later camera movement has no effect; without a main camera
 * the object stays put.
 */
#include "framework/Kit/SetWorldPointByViewPort.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void SetWorldPointByViewPort::Start() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector3 p = cam->ViewportToWorldPoint(engine::Vector3(_viewPos.x, _viewPos.y, 0.0f));
    p.z = 0.0f;
    transform()->set_position(p);
}
