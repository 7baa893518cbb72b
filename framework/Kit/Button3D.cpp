/*
 * Detects a click on a 3D object by casting a ray through the pointer at both press and release.
 */
#include "framework/Kit/Button3D.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"

bool Button3D::IsPointerOver() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit)) return false;
    // A collider on another object, even a child, does not count.
    return hit.collider && hit.collider->gameObject() == gameObject();
}

void Button3D::Update() {
    // Remembers where the press began, so dragging onto the button triggers nothing.
    if (engine::Input::GetMouseButtonDown(0)) _pressed = IsPointerOver();
    if (engine::Input::GetMouseButtonUp(0)) {
        if (_pressed && IsPointerOver()) _event.Invoke();
        _pressed = false;
    }
}
