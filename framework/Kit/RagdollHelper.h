#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"

// Switches a figure between its animator and physics: the bodies and colliders
// under it (inactive ones too) go limp when on and back to their places when off.
class RagdollHelper : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("RagdollHelper")
    engine::Ref<engine::Transform> _rootIK;

    engine::Transform* RootIK() const { return _rootIK.get(); }
    void ActiveRagdoll(bool on);
    void AddForce(engine::Vector3 force);
    // Puts every body back at its local position from creation.
    void ResetPos();

    const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodys() const { return _rigidbodys; }

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Rigidbody>> _rigidbodys;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Vector3> _originPoses;
    engine::Ref<engine::Animator> _myAnim;
};
