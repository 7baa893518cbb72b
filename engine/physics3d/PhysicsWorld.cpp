/*
 * Keeps a Bullet world in step with the engine's transforms, rigid bodies, colliders and joints. A
 * fixed step runs in a set order: Sync pushes transforms and pending rebuilds into Bullet, the
 * simulation advances, WriteBack copies poses out, and ScanContacts gathers touching pairs for
 * AfterFixedUpdate to deliver. Most changes only set dirty flags, which the next Sync resolves
 * from colliders to bodies to joints, since each stage can dirty the one after it. Bullet holds
 * raw pointers to shapes, bodies and constraints owned by the components, so everything is taken
 * out of the world before it is destroyed.
 */
#include "engine/physics3d/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/gtx/quaternion.hpp>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Joint.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

namespace {
// Collision objects say what they stand for in their user index.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
// Points closer than this count as touching.
constexpr float kTouch = 0.01f;

btVector3 B(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 V(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion BQ(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion VQ(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(Vector3 p, Quaternion q) { return btTransform(BQ(q), B(p)); }

// Counts the ancestors, so a root object has depth 0 and its grandchild depth 2.
int Depth(const GameObject* g) {
    int d = 0;
    for (const GameObject* p = g->parent(); p; p = p->parent()) ++d;
    return d;
}
bool Differs(Vector3 a, Vector3 b) { return glm::length(a - b) > 1e-6f; }

// Finds the nearest body at or above the collider's object. A Rigidbody without a Bullet body is
// passed over, so the search goes on to the next one up.
Rigidbody* FindBodyFor(const Collider* c) {
    for (const GameObject* g = c->gameObject(); g; g = g->parent()) {
        Rigidbody* rb = g->GetComponent<Rigidbody>();
        if (rb && rb->body()) return rb;
    }
    return nullptr;
}

}  // namespace

// Leaves out pairs that must not touch before the narrow phase runs.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* c, PhysicsWorld& w) : btCollisionDispatcher(c), _w(w) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Two sleeping objects need no new contact test.
        if (!a->isActive() && !b->isActive()) return false;
        return _w.MayTouch(a, b);
    }

private:
    PhysicsWorld& _w;
};

PhysicsWorld::PhysicsWorld() {
    // The world keeps plain pointers to the other four parts, so they are made first, and the
    // destructor resets the world itself before they go.
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<Dispatcher>(_config.get(), *this);
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get());
    _world->setGravity(btVector3(0, -9.81f, 0));
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints point at bodies, so joints are dropped before any body is removed.
    for (Joint* j : _joints) DropJoint(j);
    for (Collider* c : _colliders) {
        if (c->_object) _world->removeCollisionObject(c->_object.get());
        c->_object.reset();
        // A collider that outlives the world no longer counts as registered, so its destructor and
        // ShapeChanged do not ask for one.
        c->_registered = false;
    }
    for (Rigidbody* rb : _bodies) {
        if (rb->_inWorld) _world->removeRigidBody(rb->_body.get());
        rb->_inWorld = false;
        rb->_body.reset();
        rb->_compound.reset();
    }
    _world.reset();
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().GetSystem<PhysicsWorld>(); }

// For callers that may run when no engine or world exists, such as destructors; it gives null
// then, so the result must be tested.
PhysicsWorld* PhysicsWorld::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Shutdown() { _shutdown = true; }

Vector3 PhysicsWorld::gravity() const { return V(_world->getGravity()); }

void PhysicsWorld::set_gravity(Vector3 g) {
    _world->setGravity(B(g));
    for (Rigidbody* rb : _bodies) {
        // Bullet's own setGravity passes the value on only to bodies that are awake, so it is set
        // on each one here. Waking them then lets resting bodies react.
        if (rb->_useGravity && !rb->_isKinematic) rb->_body->setGravity(B(g));
        rb->_body->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // SetIgnored returning false ends the call early, with no body woken.
    if (!_layers.SetIgnored(a, b, ignore)) return;
    for (Rigidbody* rb : _bodies) {
        // Cleaning a body's pairs throws away their cached contacts, so the next step asks
        // MayTouch again under the new rules.
        if (rb->_inWorld && rb->_body->getBroadphaseHandle())
            _world->getPairCache()->cleanProxyFromPairs(rb->_body->getBroadphaseHandle(), _dispatcher.get());
        rb->_body->activate(true);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return _layers.Ignored(a, b); }

// --- what objects stand for ---

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int child) {
    if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    btCompoundShape* cs = rb->_compound.get();
    if (!cs || o->getCollisionShape() != cs) return nullptr;
    if (child >= 0 && child < cs->getNumChildShapes())
        return static_cast<Collider*>(cs->getChildShape(child)->getUserPointer());
    if (cs->getNumChildShapes() == 1) return static_cast<Collider*>(cs->getChildShape(0)->getUserPointer());
    return nullptr;
}

namespace {
// A trigger has its own collision object but can still belong to a body, which attachedRigidbody
// gives.
Rigidbody* BodyOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer())->attachedRigidbody();
    return nullptr;
}
bool IsTrigger(const btCollisionObject* o) {
    return o->getUserIndex() == kColliderObject && static_cast<Collider*>(o->getUserPointer())->isTrigger();
}
}  // namespace

// A body answers with the layer of its own object; ScanContacts checks the layers of the single
// colliders as well.
int PhysicsWorld::LayerOf(const btCollisionObject* o) const {
    if (o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer())->gameObject()->layer();
    if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer())->gameObject()->layer();
    return 0;
}

// Decides for both the dispatcher and ScanContacts whether a pair counts. Solid pairs need a
// dynamic body on one side, so a kinematic platform and a static wall are refused, while that
// platform and a falling crate pass. A trigger pair needs only some body, kinematic or not.
bool PhysicsWorld::MayTouch(const btCollisionObject* a, const btCollisionObject* b) const {
    if (a == b || !a->getUserPointer() || !b->getUserPointer()) return false;
    Rigidbody* ra = BodyOf(a);
    Rigidbody* rb = BodyOf(b);
    if (ra && ra == rb) return false;  // parts of one body
    if (IsTrigger(a) || IsTrigger(b)) {
        if (!ra && !rb) return false;  // a trigger needs a body on one side
    } else {
        bool dynA = ra && !ra->isKinematic(), dynB = rb && !rb->isKinematic();
        if (!dynA && !dynB) return false;
    }
    if (!LayersCollide(LayerOf(a), LayerOf(b))) return false;
    // Bullet keeps the pairs that a joint excludes from collision in the objects themselves, so
    // both are asked.
    return a->checkCollideWith(b) && b->checkCollideWith(a);
}

// --- bodies ---

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->_body) return;
    Transform* t = rb->transform();
    // A rigid body must have a shape from the start; this one stands in while no solid collider is
    // attached.
    rb->_placeholder = std::make_unique<btSphereShape>(0.05f);
    btRigidBody::btRigidBodyConstructionInfo info(rb->BodyMass(), nullptr, rb->_placeholder.get());
    rb->_body = std::make_unique<btRigidBody>(info);
    rb->_body->setUserIndex(kBodyObject);
    rb->_body->setUserPointer(rb);
    btTransform pose = Pose(t->position(), t->rotation());
    rb->_body->setWorldTransform(pose);
    rb->_body->setInterpolationWorldTransform(pose);
    rb->_depth = Depth(rb->gameObject());
    rb->_layer = rb->gameObject()->layer();
    rb->_scale = t->lossyScale();
    rb->_syncedVersion = t->WorldVersion();
    // The list stays sorted by depth, parents before children, so WriteBack sets a parent's
    // transform before those below it. Bodies of equal depth keep the order in which they were
    // added.
    auto at = std::upper_bound(_bodies.begin(), _bodies.end(), rb,
                               [](const Rigidbody* x, const Rigidbody* y) { return x->_depth < y->_depth; });
    _bodies.insert(at, rb);
    RebuildBodyShape(rb);
    // RemoveBody saved these velocities, so a body that is added again goes on as it was moving.
    rb->_body->setLinearVelocity(B(rb->_velocity));
    rb->_body->setAngularVelocity(B(rb->_angular));
    // Colliders find the new body at the next sync, not here.
    _attachDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    if (!rb->_body) return;
    // Constraints refer to the Bullet body and must be gone before it is destroyed.
    RemoveJointsOf(rb);
    rb->_velocity = V(rb->_body->getLinearVelocity());
    rb->_angular = V(rb->_body->getAngularVelocity());
    for (Collider* c : _colliders)
        if (c->_attached.get() == rb) {
            if (c->_object) _world->removeCollisionObject(c->_object.get());
            c->_object.reset();
            // The collider loses its body now and is rebuilt at the next sync, either for another
            // body further up or with an object of its own.
            c->_attached = nullptr;
            c->_needsBuild = true;
        }
    if (rb->_inWorld) _world->removeRigidBody(rb->_body.get());
    rb->_inWorld = false;
    rb->_body.reset();
    rb->_compound.reset();
    rb->_moving = rb->_hasMoveTarget = rb->_hasRotTarget = false;
    _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), rb), _bodies.end());
    _attachDirty = true;
}

void PhysicsWorld::RefreshBody(Rigidbody* rb) {
    if (rb->_body) RebuildBodyShape(rb);
}

// Remakes the compound from the attached solid colliders, along with mass, flags and filters. The
// body leaves the world meanwhile, because Bullet reads its filters and gravity settings when it
// is added. Its joints are dropped too, and _jointsDirty has them formed again.
void PhysicsWorld::RebuildBodyShape(Rigidbody* rb) {
    btRigidBody* body = rb->_body.get();
    if (rb->_inWorld) {
        RemoveJointsOf(rb);
        _world->removeRigidBody(body);
        rb->_inWorld = false;
    }
    rb->_shapeDirty = false;
    Transform* bt = rb->transform();
    btTransform pose = Pose(bt->position(), bt->rotation());
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    rb->_syncedVersion = bt->WorldVersion();
    Vector3 bp = bt->position();
    Quaternion bqInv = glm::inverse(bt->rotation());
    auto compound = std::make_unique<btCompoundShape>();
    for (Collider* c : _colliders) {
        if (c->_attached.get() != rb || c->_isTrigger || !c->_shape) continue;
        Transform* ct = c->transform();
        Quaternion cq = ct->rotation();
        // Child poses are relative to the body. With an unrotated body at (1,0,0) and a collider
        // at (3,0,0), centre (0,1,0) and scale 2, the shape's world centre is (3,2,0) and its
        // offset in the compound is (2,2,0).
        Vector3 cp = ct->position() + cq * (c->ShapeCenter() * ct->lossyScale());
        compound->addChildShape(Pose(bqInv * (cp - bp), bqInv * cq), c->_shape.get());
    }
    bool solid = compound->getNumChildShapes() > 0;
    // The body must point at the new shape before the move below destroys the old compound.
    body->setCollisionShape(solid ? static_cast<btCollisionShape*>(compound.get()) : rb->_placeholder.get());
    rb->_compound = std::move(compound);

    float mass = rb->BodyMass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (solid) rb->_compound->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * (0.1f * mass);
    }
    body->setMassProps(mass, inertia);
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb->_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    body->setFlags(rb->_useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body->updateInertiaTensor();
    rb->ApplySettings();
    // With group and mask 0 a body without solid colliders pairs with nothing, though it still
    // moves.
    int group = solid ? btBroadphaseProxy::DefaultFilter : 0;
    int mask = solid ? btBroadphaseProxy::AllFilter : 0;
    // Mass and flags are set by now, as adding the body applies the world's gravity according to
    // them.
    _world->addRigidBody(body, group, mask);
    // Clears a pull the body may still hold from when it used gravity.
    if (!rb->_useGravity) body->setGravity(btVector3(0, 0, 0));
    // Bullet would otherwise put a kinematic body to sleep while it stands still.
    body->forceActivationState(rb->_isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body->activate(true);
    rb->_inWorld = true;
    _jointsDirty = true;
}

// --- colliders ---

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->_registered) return;
    c->_registered = true;
    _colliders.push_back(c);
    BuildCollider(c);
}

// Undoes BuildCollider. The object and the body's compound both point at the shape, so each lets
// go of it before it is reset. The dirty flag has the body's mass properties worked out again at
// the next sync.
void PhysicsWorld::DetachCollider(Collider* c) {
    if (c->_object) _world->removeCollisionObject(c->_object.get());
    c->_object.reset();
    if (Rigidbody* rb = c->_attached.get())
        if (rb->_compound && c->_shape) {
            rb->_compound->removeChildShape(c->_shape.get());
            rb->_shapeDirty = true;
        }
    c->_shape.reset();
    c->_attached = nullptr;
}

// Builds the shape and decides where it lives: in its body's compound if solid and attached, else
// in an object of its own. Calling it again is fine, since it detaches first. If BuildShape gives
// null, the collider stays registered but has no presence in the world.
void PhysicsWorld::BuildCollider(Collider* c) {
    DetachCollider(c);
    c->_needsBuild = false;
    Transform* ct = c->transform();
    Rigidbody* rb = FindBodyFor(c);
    // This comes before BuildShape because MeshCollider looks at the attached body to choose
    // between hull and triangles.
    c->_attached = rb;
    Vector3 scale = ct->lossyScale();
    c->_builtScale = scale;
    c->_shape = c->BuildShape(scale);
    if (!c->_shape) return;
    c->_shape->setUserPointer(c);
    if (rb && !c->_isTrigger) {
        rb->_shapeDirty = true;
        // The version is taken relative to the body, and Sync compares the same value to notice
        // that the collider has moved within it. The shape itself enters the compound when
        // RebuildBodyShape runs.
        c->_syncedVersion = ct->WorldVersion(rb->transform());
        return;
    }
    c->_object = std::make_unique<btCollisionObject>();
    c->_object->setCollisionShape(c->_shape.get());
    c->_object->setUserIndex(kColliderObject);
    c->_object->setUserPointer(c);
    Quaternion q = ct->rotation();
    c->_object->setWorldTransform(Pose(ct->position() + q * (c->ShapeCenter() * scale), q));
    c->_syncedVersion = ct->WorldVersion();
    if (c->_isTrigger) {
        c->_object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // A trigger that never sleeps keeps its pairs tested even when the other side is asleep.
        c->_object->forceActivationState(DISABLE_DEACTIVATION);
        _world->addCollisionObject(c->_object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        c->_object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Leaving the static group out of the mask keeps two static colliders from ever forming a
        // pair.
        _world->addCollisionObject(c->_object.get(), btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

void PhysicsWorld::RebuildCollider(Collider* c) {
    if (c->_registered) BuildCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (!c->_registered) return;
    DetachCollider(c);  // its body's shape is remade at the next sync
    c->_registered = false;
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), c), _colliders.end());

    // Its contacts end now, while it is still alive for the other side to look at.
    std::vector<Event> exits = _contacts.EndPairsOf(c, [this](Collider* a, Collider* b) { return RestVelocity(a, b); });
    if (_shutdown || (Engine::TryCurrent() && Engine::TryCurrent()->isShuttingDown())) return;
    auto send = [this](Collider* own, Collider* other, const Event& e, bool ownIsA) { SendToSide(own, other, e, ownIsA); };
    for (auto& e : exits) _contacts.Deliver(e, send);
}

// Only marks the colliders whose nearest body has changed; the collider loop in Sync, which
// follows, rebuilds them.
void PhysicsWorld::ResolveAttachments() {
    _attachDirty = false;
    for (Collider* c : _colliders)
        if (FindBodyFor(c) != c->_attached.get()) c->_needsBuild = true;
}

// --- joints ---

void PhysicsWorld::AddJoint(Joint* j) {
    if (j->_registered) return;
    j->_registered = true;
    _joints.push_back(j);
    // The constraint is formed at a later sync, when the bodies it needs are in the world.
    _jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint* j) {
    if (!j->_registered) return;
    DropJoint(j);
    j->_registered = false;
    _joints.erase(std::remove(_joints.begin(), _joints.end(), j), _joints.end());
}

void PhysicsWorld::RebuildJoint(Joint* j) {
    if (!j->_registered) return;
    DropJoint(j);
    _jointsDirty = true;
}

// Takes the constraint out of the world but leaves the joint registered with its frames, so
// MakeJoint can form it again with the same rest pose data.
void PhysicsWorld::DropJoint(Joint* j) {
    if (j->_constraint) _world->removeConstraint(j->_constraint.get());
    j->_constraint.reset();
    j->_bodyA = j->_bodyB = nullptr;
}

void PhysicsWorld::RemoveJointsOf(Rigidbody* rb) {
    btRigidBody* body = rb->_body.get();
    for (Joint* j : _joints)
        if (j->_constraint && (j->_bodyA == body || j->_bodyB == body)) {
            DropJoint(j);
            _jointsDirty = true;
        }
}

void PhysicsWorld::MakeJoint(Joint* j) {
    if (j->_constraint) return;
    Rigidbody* a = j->GetComponent<Rigidbody>();
    // Returning without a constraint is no failure: Sync sets _jointsDirty again and retries next
    // time.
    if (!a || !a->_body || !a->_inWorld) return;
    Rigidbody* b = j->_connected.get();
    // A connected body that is not ready makes the joint wait, rather than tying it to the world
    // instead.
    if (b && (!b->_body || !b->_inWorld || b == a)) return;
    if (!j->_hasFrames) {
        // The rest pose is the bodies' pose now.
        Transform* at = a->transform();
        Vector3 axis = Vec::Normalized(j->_axis);
        // A unit vector has length 1, so a length below 0.5 means the axis gave no direction.
        if (glm::length(axis) < 0.5f) axis = j->FrameAxis();
        j->_posA = j->_anchor * at->lossyScale();
        // Turns the frame's own axis onto the chosen one. For a hinge, z onto x is a quarter turn
        // about y.
        j->_rotA = glm::rotation(j->FrameAxis(), axis);
        Vector3 wp = at->position() + at->rotation() * j->_posA;
        Quaternion wq = at->rotation() * j->_rotA;
        if (b) {
            // The same world anchor seen from the other body: an anchor at (1,0,0) and an
            // unrotated body at (3,0,0) give (-2,0,0).
            Quaternion bqInv = glm::inverse(b->transform()->rotation());
            j->_posB = bqInv * (wp - b->transform()->position());
            j->_rotB = bqInv * wq;
        } else {
            j->_posB = wp;
            j->_rotB = wq;
        }
        j->_hasFrames = true;
    }
    j->_constraint = j->Create(*a->_body, b ? b->_body.get() : nullptr, Pose(j->_posA, j->_rotA), Pose(j->_posB, j->_rotB));
    if (!j->_constraint) return;
    // Bullet's flag means the reverse, that linked bodies do not collide, hence the negation.
    _world->addConstraint(j->_constraint.get(), !j->_enableCollision);
    // RemoveJointsOf compares these pointers to find the constraints that use a body.
    j->_bodyA = a->_body.get();
    j->_bodyB = b ? b->_body.get() : nullptr;
}

// --- stepping ---

void PhysicsWorld::SyncTransforms() { Sync(false, 0.0f); }

// Brings Bullet in line with the transforms. Queries call it without stepping, which leaves move
// targets and recorded velocities alone. Colliders come first because building one marks its
// body's shape dirty, bodies next because a rebuild drops their joints, and joints last.
void PhysicsWorld::Sync(bool stepping, float dt) {
    if (_attachDirty) ResolveAttachments();
    for (size_t i = 0; i < _colliders.size(); ++i) {
        Collider* c = _colliders[i];
        if (c->_needsBuild) {
            BuildCollider(c);
            continue;
        }
        Transform* ct = c->transform();
        if (c->_object) {
            uint64_t v = ct->WorldVersion();
            if (v == c->_syncedVersion) continue;
            // Scale is part of the shape, so a change needs a new one; plain movement only needs a
            // new pose.
            if (Differs(ct->lossyScale(), c->_builtScale)) {
                BuildCollider(c);
                continue;
            }
            Quaternion q = ct->rotation();
            c->_object->setWorldTransform(Pose(ct->position() + q * (c->ShapeCenter() * c->_builtScale), q));
            // Updating the bounds at once lets queries find the object before the next step.
            _world->updateSingleAabb(c->_object.get());
            c->_syncedVersion = v;
        } else if (c->_attached && c->_shape) {
            // A collider that moved relative to its body changes the compound, so it is built
            // again.
            if (ct->WorldVersion(c->_attached->transform()) != c->_syncedVersion) BuildCollider(c);
        }
    }
    for (Rigidbody* rb : _bodies) {
        btRigidBody* body = rb->_body.get();
        Transform* t = rb->transform();
        uint64_t v = t->WorldVersion();
        // WriteBack records the versions after its own writes, so a difference here means
        // something else has changed the transform.
        if (v != rb->_syncedVersion) {
            if (Differs(t->lossyScale(), rb->_scale)) {
                rb->_scale = t->lossyScale();
                for (Collider* c : _colliders)
                    if (c->_attached.get() == rb) BuildCollider(c);
            }
            btTransform pose = Pose(t->position(), t->rotation());
            body->setWorldTransform(pose);
            // A kinematic body keeps its last step's pose as the start of the move:
            // the step turns the jump into a velocity that pushes what it meets.
            if (!rb->_isKinematic) {
                body->setInterpolationWorldTransform(pose);
                body->activate(true);
            }
            if (rb->_inWorld) _world->updateSingleAabb(body);
            rb->_syncedVersion = v;
        }
        // This runs after the collider loop and the scale check, so one rebuild covers everything
        // that changed.
        if (rb->_shapeDirty) RebuildBodyShape(rb);
        int layer = rb->gameObject()->layer();
        if (layer != rb->_layer) {
            rb->_layer = layer;  // what it may touch changed: drop its contacts and let it find out
            if (rb->_inWorld && body->getBroadphaseHandle())
                _world->getPairCache()->cleanProxyFromPairs(body->getBroadphaseHandle(), _dispatcher.get());
            body->activate(true);
        }
        if (!stepping) continue;
        // The solver is about to change these; VelocityAt needs the values from before the impact.
        rb->_preVelocity = V(body->getLinearVelocity());
        rb->_preAngular = V(body->getAngularVelocity());
        if ((rb->_hasMoveTarget || rb->_hasRotTarget) && !rb->_moving) {
            rb->_moving = true;
            btTransform pose = body->getWorldTransform();
            if (rb->_hasRotTarget) pose.setRotation(BQ(rb->_rotTarget));
            if (rb->_isKinematic) {
                if (rb->_hasMoveTarget) pose.setOrigin(B(rb->_moveTarget));
                // Bullet works out the velocity of a kinematic body from its old and new poses.
                body->setWorldTransform(pose);
            } else {
                body->setWorldTransform(pose);
                if (rb->_hasMoveTarget && dt > 0) {
                    rb->_restoreVelocity = V(body->getLinearVelocity());
                    // A dynamic body travels to its target by velocity: 0.1 units in 0.02 seconds
                    // needs 5 units per second. Its real velocity waits in _restoreVelocity until
                    // WriteBack. A rotation target, in contrast, is applied at once.
                    body->setLinearVelocity(B((rb->_moveTarget - V(pose.getOrigin())) / dt));
                }
                body->activate(true);
            }
        }
    }
    if (_jointsDirty) {
        // Cleared first, then set again for any joint that could not form yet.
        _jointsDirty = false;
        for (Joint* j : _joints) {
            MakeJoint(j);
            if (!j->_constraint) _jointsDirty = true;
        }
    }
}

void PhysicsWorld::FixedStep(float dt) {
    Sync(true, dt);
    // With no substeps allowed, Bullet advances by exactly dt in one step and keeps no remainder.
    _world->stepSimulation(dt, 0);
    WriteBack();
    ScanContacts();
}

// Copies simulated poses to the transforms. Sleeping and kinematic bodies are skipped unless they
// had a move target, whose flags end here.
void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : _bodies) {
        btRigidBody* body = rb->_body.get();
        bool write = !rb->_isKinematic && body->isActive();
        if (rb->_moving) {
            if (!rb->_isKinematic && rb->_hasMoveTarget) body->setLinearVelocity(B(rb->_restoreVelocity));
            rb->_moving = rb->_hasMoveTarget = rb->_hasRotTarget = false;
            write = true;
        }
        if (!write) continue;
        Transform* t = rb->transform();
        const btTransform& pose = body->getWorldTransform();
        Vector3 p = V(pose.getOrigin());
        Quaternion q = VQ(pose.getRotation());
        // Writing only real differences keeps rounding noise from changing the transform.
        if (Differs(t->position(), p)) t->set_position(p);
        // The absolute value matters because q and -q are the same rotation.
        if (std::fabs(glm::dot(t->rotation(), q)) < 1.0f - 1e-7f) t->set_rotation(q);
    }
    // A second loop, because writing a parent's transform also moves its children; the versions
    // are right only after the last write.
    for (Rigidbody* rb : _bodies) rb->_syncedVersion = rb->transform()->WorldVersion();
}

// Velocity of a point on the body: linear plus spin times lever arm. A spin of (0,0,2) adds
// (0,2,0) at a point 1 unit along x. Dynamic bodies use the values from before the step, kinematic
// ones Bullet's current velocity. A collider without a body counts as still.
Vector3 PhysicsWorld::VelocityAt(Collider* c, Vector3 p) const {
    Rigidbody* rb = c ? c->_attached.get() : nullptr;
    if (!rb || !rb->_body) return {0, 0, 0};
    btRigidBody* body = rb->_body.get();
    Vector3 v = rb->_isKinematic ? V(body->getLinearVelocity()) : rb->_preVelocity;
    Vector3 w = rb->_isKinematic ? V(body->getAngularVelocity()) : rb->_preAngular;
    return v + glm::cross(w, p - V(body->getWorldTransform().getOrigin()));
}

Vector3 PhysicsWorld::RestVelocity(Collider* a, Collider* b) const {
    return VelocityAt(b, b->transform()->position()) - VelocityAt(a, a->transform()->position());
}

bool PhysicsWorld::Listens(Collider* c) const {
    Rigidbody* rb = c->_attached.get();
    return Contacts::Listens<Collider, Rigidbody, Joint>(c->gameObject(), rb ? rb->gameObject() : nullptr, c->_listenKey,
                                                         c->_listens);
}

// Builds the report as one side sees it. The gathered normal points towards collider a, so it is
// flipped for b. Two points with impulses 2 and 1 along (0,1,0) sum to (0,3,0). Without gathered
// data only the colliders, the body and the velocity are filled in.
Collision PhysicsWorld::MakeCollision(Collider* own, Collider* other, const Gathered* g, bool ownIsA,
                                      Vector3 relVel) const {
    Collision col;
    col.collider = other;
    col.thisCollider = own;
    col.rigidbody = other->_attached;
    col.relativeVelocity = relVel;
    if (!g) return col;
    Vector3 n = ownIsA ? g->normal : -g->normal;  // from the other collider towards the own one
    for (size_t i = 0; i < g->points.size(); ++i) {
        ContactPoint cp;
        cp.point = g->points[i];
        cp.normal = n;
        cp.separation = g->separations[i];
        cp.impulse = n * g->impulses[i];
        cp.thisCollider = own;
        cp.otherCollider = other;
        col.impulse += cp.impulse;
        col.contacts.push_back(cp);
    }
    return col;
}

// Turns Bullet's manifolds into one entry per touching point, so a pair can appear several times
// in the list given to _contacts.
void PhysicsWorld::ScanContacts() {
    std::vector<Gathered> found;
    int n = _dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (!MayTouch(o0, o1)) continue;  // a pair the matrix or a kind change has ruled out since
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Manifolds also hold points that are merely close, so those beyond kTouch are left
            // out.
            if (pt.getDistance() > kTouch) continue;
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            if (!LayersCollide(c0->gameObject()->layer(), c1->gameObject()->layer())) continue;
            // Ordering by instance ID gives a pair the same a and b whichever way round Bullet
            // holds it.
            bool swapped = c0->GetInstanceID() > c1->GetInstanceID();
            Gathered g;
            g.a = swapped ? c1 : c0;
            g.b = swapped ? c0 : c1;
            g.trigger = c0->isTrigger() || c1->isTrigger();
            // Point details are gathered only for solid pairs with a listener; other pairs are
            // recorded without points.
            if (!g.trigger && (Listens(c0) || Listens(c1))) {
                Vector3 nb = V(pt.m_normalWorldOnB);  // from body1 towards body0
                g.normal = swapped ? -nb : nb;
                g.points.push_back((V(pt.getPositionWorldOnA()) + V(pt.getPositionWorldOnB())) * 0.5f);
                g.separations.push_back(pt.getDistance());
                g.impulses.push_back(pt.getAppliedImpulse());
            }
            found.push_back(std::move(g));
        }
    }
    auto relVel = [&](Collider* a, Collider* b, const Gathered* g) {
        // Without gathered points, the midpoint between the two transforms serves instead.
        Vector3 p = g && !g->points.empty() ? g->points[0] : (a->transform()->position() + b->transform()->position()) * 0.5f;
        return VelocityAt(b, p) - VelocityAt(a, p);
    };
    _contacts.Update(std::move(found), [this](Collider* c) { return Listens(c); }, relVel);
}

// Sends the events left pending by the scan in FixedStep, so it belongs after that call.
void PhysicsWorld::AfterFixedUpdate() {
    _contacts.DeliverPending(
        [this](Collider* own, Collider* other, const Event& e, bool ownIsA) { SendToSide(own, other, e, ownIsA); });
}

// Tells one collider's object, and its body's object if attached, about an event. The stored
// velocity is b's minus a's, so it is negated when b is the receiver and always reads as the other
// side's minus its own.
void PhysicsWorld::SendToSide(Collider* own, Collider* other, const Event& e, bool ownIsA) {
    static const Contacts::Calls<Collision> calls{
        {&Behaviour::OnTriggerEnter, &Behaviour::OnTriggerStay, &Behaviour::OnTriggerExit},
        {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"},
        {&Behaviour::OnCollisionEnter, &Behaviour::OnCollisionStay, &Behaviour::OnCollisionExit},
        {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"}};
    Rigidbody* rb = own->_attached.get();
    Contacts::SendToSide(own->gameObject(), rb ? rb->gameObject() : nullptr, e, other, calls, [&] {
        return MakeCollision(own, other, e.contacts.a ? &e.contacts : nullptr, ownIsA, ownIsA ? e.relVel : -e.relVel);
    });
}

}  // namespace engine
