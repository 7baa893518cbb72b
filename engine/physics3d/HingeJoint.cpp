/*
 * Builds a Bullet hinge and converts between the degrees used here and Bullet's radians. A changed
 * limit drops the constraint, and the next sync makes it again through Create.
 */
#include "engine/physics3d/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

void HingeJoint::set_useLimits(bool u) {
    _useLimits = u;
    SettingsChanged();
}

void HingeJoint::set_limits(JointLimits l) {
    _limits = l;
    SettingsChanged();
}

float HingeJoint::angle() const {
    auto* h = static_cast<btHingeConstraint*>(constraint());
    // Reads 0 while no constraint exists, which includes the time between a settings change and
    // the next sync.
    return h ? h->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

std::unique_ptr<btTypedConstraint> HingeJoint::Create(btRigidBody& a, btRigidBody* b, const btTransform& fa,
                                                      const btTransform& fb) {
    std::unique_ptr<btHingeConstraint> h = b ? std::make_unique<btHingeConstraint>(a, *b, fa, fb)
                                             : std::make_unique<btHingeConstraint>(a, fa);
    // Limits are set only on request; a new hinge otherwise turns freely.
    if (_useLimits) h->setLimit(_limits.min * Mathf::Deg2Rad, _limits.max * Mathf::Deg2Rad);
    return h;
}

}  // namespace engine
