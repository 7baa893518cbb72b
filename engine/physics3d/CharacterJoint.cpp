/*
 * Builds a Bullet cone-twist constraint and gives it the joint's limits, both when Create forms it
 * and when ApplyLimits is called later. Writing the public limit fields alone does not change a
 * constraint that already exists.
 */
#include "engine/physics3d/CharacterJoint.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

namespace {
// With limits of -20 and 70 the twist span is 70 degrees each way.
void SetLimits(btConeTwistConstraint* c, const CharacterJoint& j) {
    // The twist span is symmetric here: the larger of the two limits bounds it.
    float twist = std::max(std::fabs(j.lowTwistLimit), std::fabs(j.highTwistLimit));
    c->setLimit(std::max(1.0f, j.swing1Limit) * Mathf::Deg2Rad, std::max(1.0f, j.swing2Limit) * Mathf::Deg2Rad,
                std::max(1.0f, twist) * Mathf::Deg2Rad);
}
}  // namespace

void CharacterJoint::ApplyLimits() {
    // The cast holds because Create makes no other constraint type.
    if (auto* c = static_cast<btConeTwistConstraint*>(constraint())) SetLimits(c, *this);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::Create(btRigidBody& a, btRigidBody* b, const btTransform& fa,
                                                          const btTransform& fb) {
    std::unique_ptr<btConeTwistConstraint> c = b ? std::make_unique<btConeTwistConstraint>(a, *b, fa, fb)
                                                 : std::make_unique<btConeTwistConstraint>(a, fa);
    SetLimits(c.get(), *this);
    return c;
}

}  // namespace engine
