#pragma once
#include "engine/physics3d/Joint.h"

namespace engine {

// A ball joint for limbs: twists about `axis` within the twist limits and swings
// away from it within the two swing limits (degrees).
class CharacterJoint : public Joint {
public:
    ENGINE_TYPE_NAME("CharacterJoint")
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
    // Applies changed limits to a formed joint.
    void ApplyLimits();

protected:
    std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                              const btTransform& frameB) override;
    Vector3 FrameAxis() const override { return {1, 0, 0}; }
};

}  // namespace engine
