/*
 * Records the offset after a short delay, then applies its height every late update.
 */
#include "framework/Kit/FollowTransformY.h"

void FollowTransformY::OnEnable() {
    Invoke("Activate", 0.1f, [this] {
        _isActive = true;
        if (_target) _offset = _target->position() - transform()->position();
    });
}

void FollowTransformY::OnDisable() {
    CancelInvoke("Activate");
    _isActive = false;
}

void FollowTransformY::LateUpdate() {
    if (!_isActive || !_target) return;
    engine::Vector3 p = transform()->position();
    // Target at 5 and own height 2 store 3; a target at 7 then gives 4.
    p.y = _target->position().y - _offset.y;
    transform()->set_position(p);
}
