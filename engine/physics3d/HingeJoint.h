#pragma once
#include "engine/physics3d/Joint.h"

namespace engine {

struct JointLimits {
    float min = 0.0f;  // degrees
    float max = 0.0f;
};

// Turns about `axis` only, within `limits` when `useLimits`.
class HingeJoint : public Joint {
public:
    ENGINE_TYPE_NAME("HingeJoint")
    bool useLimits() const { return _useLimits; }
    void set_useLimits(bool u);
    JointLimits limits() const { return _limits; }
    void set_limits(JointLimits l);
    // Current angle about the axis, in degrees.
    float angle() const;

protected:
    std::unique_ptr<btTypedConstraint> Create(btRigidBody& a, btRigidBody* b, const btTransform& frameA,
                                              const btTransform& frameB) override;
    Vector3 FrameAxis() const override { return {0, 0, 1}; }

private:
    bool _useLimits = false;
    JointLimits _limits;
};

}  // namespace engine
