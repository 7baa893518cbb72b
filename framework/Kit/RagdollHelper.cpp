/*
 * Gathers the bodies, colliders and animator once in Awake, then hands the figure from one driver
 * to the other through ActiveRagdoll.
 */
#include "framework/Kit/RagdollHelper.h"

#include "engine/core/GameObject.h"

void RagdollHelper::Awake() {
    _myAnim.Reset(GetComponent<engine::Animator>());
    for (auto* body : GetComponentsInChildren<engine::Rigidbody>(true)) {
        _rigidbodys.emplace_back(body);
        // Grows in step with _rigidbodys, because ResetPos pairs the two lists by index.
        _originPoses.push_back(body->transform()->localPosition());
    }
    for (auto* col : GetComponentsInChildren<engine::Collider>(true)) _colliders.emplace_back(col);
    ActiveRagdoll(false);
}

void RagdollHelper::ActiveRagdoll(bool on) {
    for (auto& body : _rigidbodys) {
        if (!body) continue;
        body->set_isKinematic(!on);
        body->set_velocity(engine::Vector3(0));
    }
    for (auto& col : _colliders)
        if (col) col->set_enabled(on);
    // The animator runs only while the bodies are kinematic; otherwise both would drive the same
    // transforms.
    if (_myAnim) _myAnim->set_enabled(!on);
    if (!on) ResetPos();
}

void RagdollHelper::AddForce(engine::Vector3 force) {
    for (auto& body : _rigidbodys)
        if (body) body->AddForce(force);
}

void RagdollHelper::ResetPos() {
    for (size_t i = 0; i < _rigidbodys.size(); ++i)
        if (_rigidbodys[i]) _rigidbodys[i]->transform()->set_localPosition(_originPoses[i]);
}
