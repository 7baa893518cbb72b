/*
 * Registers joints with the PhysicsWorld and reports setting changes, upon which the world drops
 * the constraint and forms it again at a later sync. The setters for the body, anchor and axis
 * also clear _hasFrames, so the rest pose is then taken anew from the bodies' current poses.
 */
#include "engine/physics3d/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/PhysicsWorld.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

Joint::Joint() = default;

Joint::~Joint() {
    if (_registered)
        if (auto* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void Joint::OnEnable() { PhysicsWorld::Get().AddJoint(this); }

void Joint::OnDisable() {
    if (auto* w = PhysicsWorld::Find()) w->RemoveJoint(this);
}

void Joint::SettingsChanged() {
    if (auto* w = PhysicsWorld::Find()) w->RebuildJoint(this);
}

void Joint::set_connectedBody(Rigidbody* rb) {
    _connected = rb;
    _hasFrames = false;
    SettingsChanged();
}

void Joint::set_anchor(Vector3 a) {
    _anchor = a;
    _hasFrames = false;
    SettingsChanged();
}

void Joint::set_axis(Vector3 a) {
    _axis = a;
    _hasFrames = false;
    SettingsChanged();
}

// The stored frames stay valid here, since only the flag given to addConstraint changes.
void Joint::set_enableCollision(bool e) {
    _enableCollision = e;
    SettingsChanged();
}

}  // namespace engine
